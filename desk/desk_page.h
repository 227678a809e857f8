#pragma once
// The desk page "桌面" of the main window: the shortcut list `biao`, the
// marker strip `mydesk` and the buttons `jiaButton` and `shuaButton` below it,
// the page's message line and the hint an empty page shows.

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QTimer;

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
    static constexpr int kMessageMs = 3000;

    explicit DeskPage(const ButtonMaker& makeButton, QWidget* parent = nullptr);

    QListWidget* biao() const { return biao_; }
    AnimationBox* mydesk() const { return mydesk_; }
    PictureButton* jiaButton() const { return jiaButton_; }
    PictureButton* shuaButton() const { return shuaButton_; }
    QLabel* message() const { return message_; }
    QLabel* emptyHint() const { return emptyHint_; }

    // Shows `text` on the message line for kMessageMs; a later message replaces it.
    void ShowMessage(const QString& text);
    // The hint of an empty page, shown while the list holds no shortcut.
    void ShowEmptyHint(bool show);

  private:
    void createList();
    void createMessageLine();
    void createEmptyHint();
    void placeControls();

    QListWidget* biao_ = nullptr;
    AnimationBox* mydesk_ = nullptr;
    PictureButton* jiaButton_ = nullptr;
    PictureButton* shuaButton_ = nullptr;
    QLabel* message_ = nullptr;
    QTimer* messageTimer_ = nullptr;
    QLabel* emptyHint_ = nullptr;
};

}  // namespace lumeo
