#pragma once
// Windows cut to the shape of a picture: the pixels of one colour fall outside
// the window (pure white for window outlines, pure blue for colour-key windows).

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace lumeo {

inline constexpr QRgb kOutlineColour = 0xFFFFFFFF;  // pure white
inline constexpr QRgb kColourKey = 0xFF0000FF;      // pure blue, COLORREF 0x00FF0000

// The pixels of `picture` that are not `transparent`.
QRegion RegionWithoutColour(const QImage& picture, QRgb transparent);

// Cuts the window's outline from the picture's pure white pixels.
void CutOutline(QWidget& window, const QImage& picture);

// A borderless window showing a picture whose pure blue pixels are transparent.
class ColourKeyWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ColourKeyWindow(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    QImage picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyKey();
    QImage picture_;
};

}  // namespace lumeo
