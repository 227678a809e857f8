#include "store/sql_format.h"

namespace lumeo {

std::string FormatSql(std::string_view format, std::initializer_list<std::string_view> arguments) {
    std::string text;
    auto argument = arguments.begin();
    std::size_t position = 0;
    while (position < format.size()) {
        const bool isSlot = format[position] == '%' && position + 1 < format.size() &&
                            (format[position + 1] == 's' || format[position + 1] == 'd');
        if (isSlot && argument != arguments.end()) {
            text += *argument++;
            position += 2;
        } else {
            text += format[position++];
        }
    }
    return text;
}

}  // namespace lumeo
