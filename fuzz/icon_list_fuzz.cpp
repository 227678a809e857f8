// Fuzz entry for the stored desk icon list. Besides not crashing, a list that
// decodes must hold exactly as many icons as its bytes carry and encode back
// to the very same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "store/icon_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto icons = lumeo::DecodeIconList(bytes);
    if (!icons) return 0;
    if (lumeo::kIconListHeaderSize + icons->size() * lumeo::kStoredIconSize != size) std::abort();
    const auto encoded = lumeo::EncodeIconList(*icons);
    if (!std::equal(encoded.begin(), encoded.end(), bytes.begin(), bytes.end())) std::abort();
    const auto merged = lumeo::MergeIconLists(bytes, bytes);
    if (lumeo::DecodeIconList(merged)->size() != 2 * icons->size()) std::abort();
    return 0;
}
