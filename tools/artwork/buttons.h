#pragma once

// Picture buttons: the tool row, the close button, the month navigation, the desk page and the
// captioned buttons of the notes page.

#include <QImage>
#include <QString>

namespace lumeo::artwork {

// The glyphs of the tool row, in the row's order.
enum class ToolGlyph {
    kCalendar,
    kMonth,
    kAlmanac,
    kTv,
    kDesk,
    kNotes,
    kSettings,
    kHome,
    kComputer,
    kControlPanel,
    kCalculator,
    kNotepad,
};

enum class NavGlyph { kBackYear, kBackMonth, kNextMonth, kNextYear, kToday };

enum class DeskGlyph { kAdd, kRefresh };

QImage ToolButton(ToolGlyph glyph);  // 25 x 25
QImage CloseButton();                // 22 x 22
QImage NavButton(NavGlyph glyph);    // 20 x 20
QImage DeskButton(DeskGlyph glyph);  // 24 x 24

// A flat button whose picture carries its caption; a primary button is filled with the theme.
QImage CaptionButton(int width, int height, const QString& caption, bool primary);

}  // namespace lumeo::artwork
