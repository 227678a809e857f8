#pragma once
// The general way of removing markup tag by tag, for texts whose tags may
// hold a second "<" (StripMarkup takes a straight way for plain tags).

#include <optional>
#include <string>
#include <string_view>

namespace lumeo {

// What the plain loop gives (take the text from the first "<" to the next
// ">", remove every occurrence of it, again until no "<" is left; nothing
// when the first "<" has no ">" after it), in about linear time. A text
// whose tags hold further "<" in a pattern that would take more than about
// linear work is given up on (nothing), as if a tag were unterminated.
std::optional<std::string> StripNestedMarkup(std::string_view text);

}  // namespace lumeo
