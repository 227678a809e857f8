#include "tools/artwork/catalogue.h"

#include "resources/pictures.h"
#include "tools/artwork/windows.h"

namespace lumeo::artwork {

std::vector<Picture> Catalogue() {
    namespace p = lumeo::pictures;
    std::vector<Picture> pictures = {
        {p::kMainShape, {400, 288}, MainShape},
        {p::kSettingsShape, {300, 520}, SettingsShape},
        {p::kAlmanacShape, {880, 600}, AlmanacShape},
        {p::kNoteShape, {280, 400}, NoteShape},
        {p::kUpdateBackground, {320, 260}, [] { return MessageBackground(QStringLiteral("软件更新")); }},
        {p::kNewsBackground, {320, 260}, [] { return MessageBackground(QStringLiteral("Lumeo快讯")); }},
        {p::kCalendarBackground, {390, 220}, CalendarBackground},
    };
    return pictures;
}

}  // namespace lumeo::artwork
