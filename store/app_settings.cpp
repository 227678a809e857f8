#include "store/app_settings.h"

#include "store/icon_list.h"

namespace lumeo {

AppSettings DefaultAppSettings() {
    AppSettings settings;
    settings.ymcolour = 0x0000FFFF;       // yellow
    settings.daycolour = 0x00FFFFFF;      // white
    settings.weekdaycolour = 0x00FFFF00;  // cyan
    settings.timecolour = 0x0000FFFF;     // yellow
    settings.nlrqcolour = 0x00FFFF00;     // cyan
    settings.sizhucolour = 0x0000FF00;    // green
    settings.taisuicolour = 0x00FFFFFF;   // white
    settings.richongcolour = 0x0000FFFF;  // yellow
    settings.jiericolour = 0x00FFFFFF;    // white
    settings.weathercolour = 0x00FFFFFF;  // white
    settings.isstart = 1;
    settings.opcount = 0;
    settings.deskpic = EmptyIconList();
    return settings;
}

}  // namespace lumeo
