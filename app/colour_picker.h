#pragma once
// A colour picker of the settings window: a swatch of its colour that opens
// the colour dialog when clicked. Its tag ("101" to "110") names the row
// whose sample label shows the colour.

#include <QAbstractButton>

#include "platform/colorref.h"

namespace lumeo {

class ColourPicker : public QAbstractButton {
    Q_OBJECT
  public:
    ColourPicker(int tag, QWidget* parent = nullptr);

    int tag() const { return tag_; }
    ColorRef colour() const { return colour_; }
    // Shows `colour`, as the window does when it fills the picker; no signal.
    void setColour(ColorRef colour);
    // The user's choice in the colour dialog: shows it and emits colourChanged.
    void choose(ColorRef colour);
    QSize sizeHint() const override { return {48, 22}; }

  signals:
    void colourChanged(ColorRef colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void openColourDialog();

    int tag_;
    ColorRef colour_ = 0;
};

}  // namespace lumeo
