#pragma once
// The notes page "便签" of the main window: the edit box `bianqianTextBox`, the
// status box `bjtsBox` and the three buttons that save, save for the next start
// and clear. A save's status message is remembered; when it ends the page asks
// to go back to the calendar page. A note saved to be shown now goes to the
// poster, which lives apart from the page and may be made long before it.

#include <QWidget>

#include "notes/note_poster.h"
#include "platform/animation_object.h"

class QLabel;
class QPlainTextEdit;

namespace lumeo {

class AnimationBox;
class PictureButton;

class NotesPage : public QWidget {
    Q_OBJECT
  public:
    // Tags of the page's picture buttons, apart from the main window's table.
    static constexpr int kSaveButtonTag = 61;
    static constexpr int kNextStartButtonTag = 62;
    static constexpr int kClearButtonTag = 63;

    // `tqTi` is the main window's template text object, copied for each status message.
    NotesPage(const AppServices& services, const AnimationObject& tqTi, NotePoster& poster, QWidget* parent = nullptr);

    int statusObject() const { return statusObject_; }  // -1 when no status message of a save is shown

    QPlainTextEdit* bianqianTextBox() const { return bianqianTextBox_; }
    AnimationBox* bjtsBox() const { return bjtsBox_; }
    PictureButton* saveBianQianButton() const { return saveBianQianButton_; }
    PictureButton* nextOpenSaveButton() const { return nextOpenSaveButton_; }
    PictureButton* clearTextButton() const { return clearTextButton_; }
    NotePoster& poster() { return poster_; }

    // A yellow status message in bjtsBox that goes by itself after `lifetimeMs`.
    int ShowStatus(const QString& message, int lifetimeMs);

    // Handlers of the three buttons and of the end of a status message.
    void saveAndPostNow();
    void saveForNextStart();
    void clearText();
    void onStatusEnding(int handle);

  signals:
    // The status message of a save has ended.
    void saveMessageEnded();

  private:
    void createControls();
    PictureButton* createButton(int tag, const char* picture, const char* name, QRect place);
    bool saveNote(const QString& message, int lifetimeMs);
    bool addNote(const std::string& text);

    const AnimationObject& tqTi_;
    StoreOpener openStore_;
    const Clock& clock_;
    NotePoster& poster_;
    QLabel* caption_ = nullptr;
    QPlainTextEdit* bianqianTextBox_ = nullptr;
    AnimationBox* bjtsBox_ = nullptr;
    PictureButton* saveBianQianButton_ = nullptr;
    PictureButton* nextOpenSaveButton_ = nullptr;
    PictureButton* clearTextButton_ = nullptr;
    int statusObject_ = -1;
};

}  // namespace lumeo
