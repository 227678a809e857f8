/*
 * Paints the program's button images with QPainter onto canvases from NewCanvas. Tool, navigation
 * and desk buttons share Tile, which lays a translucent rounded tile and leaves a paper-coloured
 * round pen set. A glyph function then draws into the tile's painter, and Finish ends the painting
 * and hands back the image. ToolButton picks its glyph from a table indexed by the enum value, and
 * a static_assert ties the table's length to the last enum value. The close and caption buttons
 * paint their own canvas with no tile.
 */
#include "tools/artwork/buttons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <iterator>
#include <numbers>

#include "tools/artwork/canvas.h"
#include "tools/artwork/style.h"

namespace lumeo::artwork {
namespace {

// Pen width of every glyph outline drawn with the tile's pen.
constexpr qreal kStroke = 1.5;

// A small button: a rounded tile a shade lighter than the theme ground, with the glyph pen ready.
class Tile {
  public:
    // image_ is declared before painter_, so it is built first and the painter opens on a finished
    // canvas; swapping the two members would paint on an image not yet made.
    explicit Tile(int size) : image_(NewCanvas(size, size)), painter_(&image_) {
        SetSmooth(painter_);
        QColor tile(kThemeLight);
        // 110 of 255, so the window's ground shows through the tile.
        tile.setAlpha(110);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(tile);
        // The corner radius is 22% of the size: 5.5 px on the 25 px tool tile and 4.4 px on the 20
        // px navigation tile.
        painter_.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size * 0.22, size * 0.22);
        // Set last, so each glyph function starts with an outline pen and no brush.
        painter_.setPen(QPen(QColor(kPaper), kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.setBrush(Qt::NoBrush);
    }

    QPainter& painter() { return painter_; }

    // Ends the painter before the image is handed out; painter() must not be used after this.
    QImage Finish() {
        painter_.end();
        return image_;
    }

  private:
    QImage image_;
    QPainter painter_;
};

void CalendarPage(QPainter& painter) {
    // The page outline, with a 3.5 px header band filled in paper colour across its top.
    painter.drawRoundedRect(QRectF(5.5, 7.5, 14, 12), 1.5, 1.5);
    painter.fillRect(QRectF(5.5, 7.5, 14, 3.5), QColor(kPaper));
    // The two rings run from y 5 to 8.5, standing out above the page's top edge at 7.5.
    painter.drawLine(QPointF(9.5, 5), QPointF(9.5, 8.5));
    painter.drawLine(QPointF(15.5, 5), QPointF(15.5, 8.5));
}

void DrawCalendar(QPainter& painter) {
    CalendarPage(painter);
    painter.fillRect(QRectF(10.5, 13, 4, 4), QColor(kGold));
}

void DrawMonth(QPainter& painter) {
    CalendarPage(painter);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A grid of two rows and three columns of 2 px squares, 3.5 px apart across (x 8,
            // 11.5, 15) and 3 px down.
            painter.fillRect(QRectF(8 + column * 3.5, 13 + row * 3, 2, 2), QColor(kPaper));
        }
    }
}

// The taiji: the almanac's emblem.
void DrawAlmanac(QPainter& painter) {
    // Radius 7.5 about 12.5, centred in the 25 px tool tile.
    const QPointF centre(12.5, 12.5);
    const qreal r = 7.5;
    QPainterPath dark;
    dark.moveTo(centre + QPointF(0, -r));
    // The dark half: down the right side of the outer circle, then back up through the lower and
    // upper half-size circles in opposite directions to draw the S-curve.
    dark.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90, -180);
    dark.arcTo(QRectF(centre.x() - r / 2, centre.y(), r, r), 270, -180);
    dark.arcTo(QRectF(centre.x() - r / 2, centre.y() - r, r, r), 270, 180);
    dark.closeSubpath();
    // Fill-only painting inside save/restore, so the closing outline is drawn with the tile's pen
    // again.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kPaper));
    painter.drawEllipse(centre, r, r);
    painter.setBrush(QColor(kThemeDeep));
    painter.drawPath(dark);
    painter.drawEllipse(centre + QPointF(0, -r / 2), 1.3, 1.3);
    painter.setBrush(QColor(kPaper));
    painter.drawEllipse(centre + QPointF(0, r / 2), 1.3, 1.3);
    painter.restore();
    painter.drawEllipse(centre, r, r);
}

void DrawTv(QPainter& painter) {
    // The body; the two lines after it are the antennae meeting at (12.5, 8), and the last two are
    // the feet.
    painter.drawRoundedRect(QRectF(4.5, 8.5, 16, 10.5), 2, 2);
    painter.drawLine(QPointF(9, 4), QPointF(12.5, 8));
    painter.drawLine(QPointF(16, 4), QPointF(12.5, 8));
    painter.drawLine(QPointF(8, 21), QPointF(9.5, 19));
    painter.drawLine(QPointF(17, 21), QPointF(15.5, 19));
}

void DrawDesk(QPainter& painter) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Four 6 px rounded squares on an 8 px step.
            painter.drawRoundedRect(QRectF(5.5 + column * 8, 5.5 + row * 8, 6, 6), 1.5, 1.5);
        }
    }
    // Gold fill inside the top-right square (13.5 to 19.5 across).
    painter.fillRect(QRectF(14.5, 6.5, 4, 4), QColor(kGold));
}

void DrawNotes(QPainter& painter) {
    QPainterPath note;
    // A sheet whose bottom-right corner is cut from (19, 15) to (14.5, 19.5).
    note.moveTo(6, 5.5);
    note.lineTo(19, 5.5);
    note.lineTo(19, 15);
    note.lineTo(14.5, 19.5);
    note.lineTo(6, 19.5);
    note.closeSubpath();
    // Filled before it is stroked, so the outline stays on top of the gold.
    painter.fillPath(note, QColor(kGold));
    painter.drawPath(note);
    // The folded corner.
    painter.drawPolyline(QPolygonF({QPointF(14.5, 19.5), QPointF(14.5, 15), QPointF(19, 15)}));
    painter.save();
    // Lines of writing in the deep theme colour; restore brings back the tile's pen.
    painter.setPen(QPen(QColor(kThemeDeep), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8.5, 9.5), QPointF(16.5, 9.5));
    painter.drawLine(QPointF(8.5, 12.5), QPointF(14, 12.5));
    painter.restore();
}

void DrawSettings(QPainter& painter) {
    const QPointF centre(12.5, 12.5);
    QPainterPath gear;
    constexpr int kTeeth = 8;
    // 8 teeth × 4 points = 32 points on a step of π/16 (11.25°); points 0 and 1 of each group of
    // four sit on radius 8 and points 2 and 3 on radius 6; the half-step offset puts the first
    // tooth's points at −5.625° and +5.625°, symmetric about 0°.
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two points on the outer radius, two on the inner.
        const qreal angle = (i - 0.5) * std::numbers::pi / (kTeeth * 2);
        const qreal radius = (i % 4 < 2) ? 8.0 : 6.0;
        const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        if (i == 0) {
            gear.moveTo(point);
        } else {
            gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 2.6, 2.6);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kPaper));
    // The axle hole is cut out of the filled gear shape, which is drawn without an outline.
    painter.drawPath(gear.subtracted(hole));
    painter.restore();
}

void DrawHome(QPainter& painter) {
    // The roof; the walls below it are left open at the top, under the eaves.
    painter.drawPolyline(QPolygonF({QPointF(4.5, 12), QPointF(12.5, 5), QPointF(20.5, 12)}));
    painter.drawPolyline(QPolygonF({QPointF(7, 10.5), QPointF(7, 19.5), QPointF(18, 19.5), QPointF(18, 10.5)}));
    painter.fillRect(QRectF(10.75, 14, 3.5, 5.5), QColor(kGold));
}

void DrawComputer(QPainter& painter) {
    painter.drawRoundedRect(QRectF(4.5, 5.5, 16, 11), 1.5, 1.5);
    painter.drawLine(QPointF(12.5, 17), QPointF(12.5, 19.5));
    painter.drawLine(QPointF(8.5, 20), QPointF(16.5, 20));
    // The screen is filled inside the frame, 2 px in from it, so the outline is not covered.
    painter.fillRect(QRectF(6.5, 7.5, 12, 7), QColor(kThemeLight));
}

void DrawControlPanel(QPainter& painter) {
    // The three sliders run at y 7.5, 12.5 and 17.5, each with a gold knob outlined in the deep
    // theme colour.
    constexpr qreal kKnobs[] = {15, 9, 13};  // x of each slider's knob
    for (int i = 0; i < 3; ++i) {
        const qreal y = 7.5 + i * 5;
        painter.drawLine(QPointF(5, y), QPointF(20, y));
        painter.save();
        painter.setBrush(QColor(kGold));
        painter.setPen(QPen(QColor(kThemeDeep), 1));
        painter.drawEllipse(QPointF(kKnobs[i], y), 2.2, 2.2);
        painter.restore();
    }
}

void DrawCalculator(QPainter& painter) {
    painter.drawRoundedRect(QRectF(6.5, 4.5, 12, 16), 2, 2);
    // A gold display above a 3 × 3 block of keys.
    painter.fillRect(QRectF(8.5, 6.5, 8, 3.5), QColor(kGold));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.fillRect(QRectF(8.5 + column * 3, 11.5 + row * 2.8, 2, 1.8), QColor(kPaper));
        }
    }
}

void DrawNotepad(QPainter& painter) {
    painter.drawRoundedRect(QRectF(5.5, 5.5, 11, 14), 1.5, 1.5);
    painter.drawLine(QPointF(8, 9.5), QPointF(14, 9.5));
    painter.drawLine(QPointF(8, 12.5), QPointF(14, 12.5));
    painter.drawLine(QPointF(8, 15.5), QPointF(11, 15.5));
    // The pencil across the corner.
    painter.save();
    // A gold body with flat ends; the short paper-coloured tip follows at its lower end.
    painter.setPen(QPen(QColor(kGold), 2.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(20, 10), QPointF(14, 18));
    painter.setPen(QPen(QColor(kPaper), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 18), QPointF(13, 20));
    painter.restore();
}

// tip_x is the point's x; the arms reach 4 px back on the side away from the pointing direction
// and span y 5.5 to 14.5. For example, tip 8 pointing left gives (12, 5.5), (8, 10), (12, 14.5).
void DrawChevron(QPainter& painter, qreal tip_x, bool pointing_left) {
    const qreal back = pointing_left ? 4 : -4;
    painter.drawPolyline(QPolygonF({QPointF(tip_x + back, 5.5), QPointF(tip_x, 10), QPointF(tip_x + back, 14.5)}));
}

}  // namespace

QImage ToolButton(ToolGlyph glyph) {
    using Draw = void (*)(QPainter&);
    // One glyph per tool button, in the row's order.
    constexpr Draw kGlyphs[] = {
        DrawCalendar,      // rlButton
        DrawMonth,         // yueliButton
        DrawAlmanac,       // tiaijiButton
        DrawTv,            // tvButton
        DrawDesk,          // deskButton
        DrawNotes,         // bianqianButton
        DrawSettings,      // setButton
        DrawHome,          // gohomeButton
        DrawComputer,      // mycomputerButton
        DrawControlPanel,  // kongzhimianButton
        DrawCalculator,    // jsqButton
        DrawNotepad,       // jsbButton
    };
    // The table must have one entry per enum value from 0 up to kNotepad; adding a tool without a
    // glyph fails to compile, and the index below relies on the same order.
    static_assert(std::size(kGlyphs) == static_cast<std::size_t>(ToolGlyph::kNotepad) + 1);
    // The 25 px tile matches the glyph coordinates, which centre on 12.5.
    Tile tile(25);
    kGlyphs[static_cast<std::size_t>(glyph)](tile.painter());
    return tile.Finish();
}

QImage CloseButton() {
    // A 22 px canvas with no tile: an 18 px red disc with a 2 px margin, and a cross from 7.5 to
    // 14.5 centred on 11.
    QImage image = NewCanvas(22, 22);
    QPainter painter(&image);
    SetSmooth(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kRed));
    painter.drawEllipse(QRectF(2, 2, 18, 18));
    painter.setPen(QPen(QColor(kPaper), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
    painter.drawLine(QPointF(14.5, 7.5), QPointF(7.5, 14.5));
    return image;
}

QImage NavButton(NavGlyph glyph) {
    Tile tile(20);
    QPainter& painter = tile.painter();
    switch (glyph) {
        case NavGlyph::kBackYear:
            // Tips 5 px apart; tips at 5.5 and 10.5 span x 5.5 to 14.5, centred in the 20 px tile
            // like the single chevron at tip 8 (x 8 to 12).
            DrawChevron(painter, 5.5, true);
            DrawChevron(painter, 10.5, true);
            break;
        case NavGlyph::kBackMonth:
            DrawChevron(painter, 8, true);
            break;
        case NavGlyph::kNextMonth:
            DrawChevron(painter, 12, false);
            break;
        case NavGlyph::kNextYear:
            DrawChevron(painter, 9.5, false);
            DrawChevron(painter, 14.5, false);
            break;
        case NavGlyph::kToday:
            DrawText(painter, QRectF(0, 0, 20, 20), QStringLiteral("今"), SongFont(14, true), QColor(kGold));
            break;
    }
    return tile.Finish();
}

QImage DeskButton(DeskGlyph glyph) {
    Tile tile(24);
    QPainter& painter = tile.painter();
    // Thicker than the tile's 1.5 px pen.
    painter.setPen(QPen(QColor(kPaper), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (glyph == DeskGlyph::kAdd) {
        painter.drawLine(QPointF(12, 6), QPointF(12, 18));
        painter.drawLine(QPointF(6, 12), QPointF(18, 12));
    } else {
        // A circular arrow of three quarters of a turn.
        painter.drawArc(QRectF(6, 6, 12, 12), 90 * 16, 270 * 16);
        QPainterPath head;
        head.moveTo(12, 3);
        head.lineTo(16, 6);
        head.lineTo(12, 9);
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kPaper));
        painter.drawPath(head);
    }
    return tile.Finish();
}

QImage CaptionButton(int width, int height, const QString& caption, bool primary) {
    QImage image = NewCanvas(width, height);
    QPainter painter(&image);
    SetSmooth(painter);
    // A primary button has a dark fill, a deep border and paper text; any other has a pale fill, a
    // light border and ink text.
    painter.setPen(QPen(QColor(primary ? kThemeDeep : kThemeLight), 1));
    painter.setBrush(QColor(primary ? kThemeDark : kThemePale));
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 5, 5);
    // The font is fitted to a width 10 px less than the button's.
    DrawText(painter, QRectF(0, 0, width, height), caption, FitToWidth(SongFont(13, primary), caption, width - 10),
             QColor(primary ? kPaper : kInk));
    return image;
}

}  // namespace lumeo::artwork
