#pragma once
// Which character set a fetched page names for itself: the charset parameter
// of its Content-Type header, else the charset of a <meta> element near its
// start. Empty when neither names one (the page is then read as GBK).

#include <string>
#include <string_view>

namespace lumeo {

// How far into the page a <meta> charset is looked for.
inline constexpr std::size_t kCharsetScanBytes = 4096;

std::string DeclaredCharset(std::string_view contentType, std::string_view page);

}  // namespace lumeo
