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

// A window cut to the outline of a picture (its pure white pixels fall
// outside), which it paints as its background. `outline` is a resource path.
class OutlinedWindow : public QWidget {
    Q_OBJECT
  public:
    OutlinedWindow(const char* outline, QWidget* parent, Qt::WindowFlags flags);

    // Paints `background` from now on; the outline stays as it was cut.
    void setBackground(const QImage& background);
    const QImage& background() const { return background_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage background_;
};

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
