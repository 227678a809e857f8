#pragma once
// The note window "vomraBianJian": shows the newest waiting note in `bjtextBox`;
// its close button `closebianqianButton` disposes of that note and brings up the
// next waiting one, until none is left and the window destroys itself.

#include <QImage>
#include <QWidget>

#include "store/row_records.h"
#include "store/store_opener.h"

class QPlainTextEdit;

namespace lumeo {

class Clock;
class PictureButton;

class NoteWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCloseButtonTag = 64;

    NoteWindow(StoreOpener openStore, const Clock& clock, QWidget* parent = nullptr);

    // Creation: takes the newest waiting note as the note on display. False when
    // no note waits; the caller then destroys the window.
    bool loadLatestNote();

    // The close button: marks the note shown, deletes it and shows the next
    // waiting one, or destroys the window when none is left.
    void closeNote();

    const Note& noteOnDisplay() const { return noteOnDisplay_; }
    QPlainTextEdit* bjtextBox() const { return bjtextBox_; }
    PictureButton* closebianqianButton() const { return closebianqianButton_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void createTextBox();
    void createCloseButton();
    void display(const Note& note);
    void destroyWindow();

    StoreOpener openStore_;
    const Clock& clock_;
    QImage shape_;
    QPlainTextEdit* bjtextBox_ = nullptr;
    PictureButton* closebianqianButton_ = nullptr;
    Note noteOnDisplay_;
};

}  // namespace lumeo
