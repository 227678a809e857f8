#pragma once
// The calendar box `wnlbox` as the target for dropped files: a picture file
// dropped on it is stored as the background picture (the in-memory settings
// stay as they are) and shown at once; anything else brings up a warning
// picture for three seconds and changes nothing.

#include <QObject>

#include "store/store_opener.h"

class QString;

namespace lumeo {

class AnimationBox;
struct AnimationObject;

class BackdropDrop : public QObject {
    Q_OBJECT
  public:
    static constexpr int kWarningMs = 3000;

    // Registers `wnlbox` as a drop target; the warning is made from the template `tqTi`.
    BackdropDrop(AnimationBox& wnlbox, const AnimationObject& tqTi, StoreOpener openStore, QObject* parent = nullptr);

    // A file dropped on the box. True when it became the background; false
    // when the warning is shown instead.
    bool dropFile(const QString& path);

    int warningObject() const { return warning_; }  // 0 when none was shown

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool saveBackdrop(const QString& path) const;
    void showWarning();

    AnimationBox& wnlbox_;
    const AnimationObject& tqTi_;
    StoreOpener openStore_;
    int warning_ = 0;
};

}  // namespace lumeo
