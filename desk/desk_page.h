#pragma once
// The desk page "桌面" of the main window: the shortcut list `biao`, the
// marker strip `mydesk` and the buttons `jiaButton` and `shuaButton` below it.

#include <QWidget>
#include <functional>

class QListWidget;

namespace lumeo {

class AnimationBox;
class PictureButton;

class DeskPage : public QWidget {
    Q_OBJECT
  public:
    // Makes the picture button of a tag; the main window's table gives its picture, name and tip.
    using ButtonMaker = std::function<PictureButton*(int tag, QWidget* parent)>;

    static constexpr int kJiaButtonTag = 24;
    static constexpr int kShuaButtonTag = 25;

    explicit DeskPage(const ButtonMaker& makeButton, QWidget* parent = nullptr);

    QListWidget* biao() const { return biao_; }
    AnimationBox* mydesk() const { return mydesk_; }
    PictureButton* jiaButton() const { return jiaButton_; }
    PictureButton* shuaButton() const { return shuaButton_; }

  private:
    void createList();
    void placeControls();

    QListWidget* biao_ = nullptr;
    AnimationBox* mydesk_ = nullptr;
    PictureButton* jiaButton_ = nullptr;
    PictureButton* shuaButton_ = nullptr;
};

}  // namespace lumeo
