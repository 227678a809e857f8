#pragma once

// The one palette and the type faces of the built-in pictures.

#include <QColor>
#include <QFont>
#include <QRgb>

namespace lumeo::artwork {

// The theme colour, COLORREF 0x00AB8325, and the tones built around it.
inline constexpr QRgb kTheme = qRgb(0x25, 0x83, 0xAB);
inline constexpr QRgb kThemeDark = qRgb(0x1C, 0x6C, 0x8F);   // title bars, tool row
inline constexpr QRgb kThemeDeep = qRgb(0x14, 0x52, 0x6E);   // borders, calendar ground
inline constexpr QRgb kThemeLight = qRgb(0x4F, 0xA6, 0xCB);  // highlights on the theme
inline constexpr QRgb kThemePale = qRgb(0xE4, 0xF1, 0xF7);   // pale panels
inline constexpr QRgb kPaper = qRgb(0xFB, 0xFC, 0xFD);       // light text and paper, never the white key
inline constexpr QRgb kInk = qRgb(0x1E, 0x3A, 0x4A);         // dark text on light ground
inline constexpr QRgb kRed = qRgb(0xD9, 0x46, 0x3B);         // the current page, festive accents
inline constexpr QRgb kDarkMarker = qRgb(0x2E, 0x3E, 0x4E);  // the other pages
inline constexpr QRgb kGold = qRgb(0xFF, 0xD4, 0x3B);        // moon, chime hours, today
inline constexpr QRgb kAmber = qRgb(0xE8, 0x9A, 0x2C);       // warnings
inline constexpr QRgb kAmberPale = qRgb(0xFF, 0xF6, 0xE0);   // warning cards
inline constexpr QRgb kNotePaper = qRgb(0xFF, 0xF3, 0xBF);   // sticky note paper
inline constexpr QRgb kUmber = qRgb(0x4A, 0x30, 0x08);       // the dark rim of the chime hours

// The colour keys of the shaped and layered windows.
inline constexpr QRgb kWhiteKey = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb kBlueKey = qRgb(0x00, 0x00, 0xFF);

// A palette colour with the given opacity (0-255).
inline QColor WithAlpha(QRgb rgb, int alpha) {
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

// A Song-style CJK face for Chinese text: the first installed of the preferred faces, else any CJK face.
QString SongFamily();
// A sans face for digits and Latin letters.
QString SansFamily();

QFont SongFont(int pixel_size, bool bold = false);
QFont SansFont(int pixel_size, bool bold = false);

}  // namespace lumeo::artwork
