#pragma once
// A button drawn from a picture, carrying a numeric tag that names it in the
// tables of the windows that own it.

#include <QAbstractButton>
#include <QPixmap>

namespace lumeo {

class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(int tag, const QPixmap& picture, QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    int tag_;
    QPixmap picture_;
    bool hovered_ = false;
};

}  // namespace lumeo
