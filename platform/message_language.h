#pragma once
// Which language the programs' own messages on the terminal take (--help,
// usage errors, the missing display): Chinese when the locale the messages
// follow is a Chinese one, English otherwise. Plain C++, shared with the
// inspection tool.

namespace lumeo {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as for any program's messages:
// Chinese when it starts with "zh" (zh_CN.UTF-8, zh_TW, zh). Null counts as unset.
bool MessagesInChinese(const char* lcAll, const char* lcMessages, const char* lang);

// The same for this process's environment.
bool MessagesInChinese();

}  // namespace lumeo
