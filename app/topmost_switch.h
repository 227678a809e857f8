#pragma once
// 置顶: whether the panel stays above other windows. Only the window system's
// flag changes, so that switching never hides or re-creates the window.

class QWidget;

namespace lumeo {

class TopmostSwitch {
  public:
    explicit TopmostSwitch(QWidget& window) : window_(window) {}

    bool isOn() const;
    void set(bool on);

  private:
    QWidget& window_;
};

}  // namespace lumeo
