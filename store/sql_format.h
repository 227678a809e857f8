#pragma once
// Fills the "%s" and "%d" slots of an SQL text pattern, in order. Only table
// names, column names and integers go through here; values from outside are
// always bound as parameters instead.

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumeo {

// `format` with its first slot replaced by the first argument, the second by
// the second, and so on; slots without an argument are kept as they are.
std::string FormatSql(std::string_view format, std::initializer_list<std::string_view> arguments);

}  // namespace lumeo
