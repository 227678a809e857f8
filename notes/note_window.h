#pragma once
// The note window "vomraBianJian": shows one waiting note in `bjtextBox`; its
// close button `closebianqianButton` disposes of that note and destroys the
// window. The poster opens several at once and may write "还有 N 条" into the
// front one's caption strip.

#include <QImage>
#include <QWidget>

#include "platform/shaped_window.h"
#include "store/row_records.h"
#include "store/store_opener.h"

class QLabel;
class QPlainTextEdit;

namespace lumeo {

class Clock;
class PictureButton;

class NoteWindow : public OutlinedWindow {
    Q_OBJECT
  public:
    static constexpr int kCloseButtonTag = 64;

    NoteWindow(const Note& note, StoreOpener openStore, const Clock& clock, QWidget* parent = nullptr);

    // The close button: marks the note shown, deletes it and destroys the window.
    void closeNote();

    // Shows "还有 N 条" in the caption strip; 0 hides it.
    void showMoreWaiting(int count);

    const Note& noteOnDisplay() const { return noteOnDisplay_; }
    QPlainTextEdit* bjtextBox() const { return bjtextBox_; }
    PictureButton* closebianqianButton() const { return closebianqianButton_; }
    QLabel* moreWaitingLabel() const { return moreWaitingLabel_; }

  signals:
    // The window goes. `disposed` is false when the note still waits: the desktop closed the
    // window, or neither marking nor deleting the note succeeded.
    void finished(std::int32_t noteId, bool disposed);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createTextBox();
    void createCloseButton();
    void createMoreWaitingLabel();
    void finish(bool disposed);

    StoreOpener openStore_;
    const Clock& clock_;
    QPlainTextEdit* bjtextBox_ = nullptr;
    PictureButton* closebianqianButton_ = nullptr;
    QLabel* moreWaitingLabel_ = nullptr;
    Note noteOnDisplay_;
    bool finished_ = false;
};

}  // namespace lumeo
