#include "platform/message_language.h"

#include <cstdlib>
#include <string_view>

namespace lumeo {

bool MessagesInChinese(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).starts_with("zh");
    }
    return false;
}

bool MessagesInChinese() {
    return MessagesInChinese(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace lumeo
