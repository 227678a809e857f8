#pragma once
// How a window or a job gets a store of its own: a short-lived Store over the
// program's database, already opened. Any thread may call it; each thread
// uses the store it got.

#include <functional>
#include <memory>

namespace lumeo {

class Store;

using StoreOpener = std::function<std::unique_ptr<Store>()>;

}  // namespace lumeo
