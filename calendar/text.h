#pragma once
// UTF-8 text helpers. "A character" is one Unicode code point: texts are
// counted, indexed and compared by code points, never by bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeo {

// Number of code points in `text`.
std::size_t CharCount(std::string_view text);

// The code point at position `index` (from 0) as its UTF-8 bytes; empty past the end.
std::string_view CharAt(std::string_view text, std::size_t index);

// Position (from 0) of the single character `ch` within `chars`, or -1.
int CharIndexIn(std::string_view chars, std::string_view ch);

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace lumeo
