#pragma once
// The desk page "桌面" of the main window: the shortcut list `biao`, the
// marker strip `mydesk` and the buttons `jiaButton` and `shuaButton` below it,
// the page's message line, the hint an empty page shows and the count of
// launchers that could not be read.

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
    QLabel* unreadNote() const { return unreadNote_; }

    // Shows `text` on the message line for kMessageMs (the single-shot timer
    // "deskMessageTimer", whose end hides it); a later message replaces it.
    void ShowMessage(const QString& text);
    // The hint of an empty page, shown while the list holds no shortcut.
    void ShowEmptyHint(bool show);
    // The count of the desktop's launchers that could not be read ("3 个启动器无法读取", empty for none) and a tip
    // naming them; it stays until the next scan.
    void ShowUnreadLaunchers(const QString& text, const QString& tip);
    // Keeps that note left of `right` (the first marker), shortened when it would run into it.
    void FitUnreadNote(int right);

  private:
    void createList();
    void createMessageLine();
    void createEmptyHint();
    void createUnreadNote();
    void placeControls();

    QListWidget* biao_ = nullptr;
    AnimationBox* mydesk_ = nullptr;
    PictureButton* jiaButton_ = nullptr;
    PictureButton* shuaButton_ = nullptr;
    QLabel* message_ = nullptr;
    QTimer* messageTimer_ = nullptr;
    QLabel* emptyHint_ = nullptr;
    QLabel* unreadNote_ = nullptr;
    QString unreadText_;
    int unreadRight_ = 0;
};

}  // namespace lumeo
