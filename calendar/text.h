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

// The well-formed UTF-8 sequence at the start of `text`: its length in bytes
// (1-4) with its code point in `point`; 0 when the bytes there are not one (a
// stray or missing continuation, an overlong form, a surrogate, a code point
// past U+10FFFF, or nothing at all).
std::size_t DecodeUtf8Char(std::string_view text, char32_t& point);

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace lumeo
