/*
 * Builds the notes page's caption, edit box, status box and three picture buttons, and wires each
 * button to its handler. A save trims the box's text, stamps it with the clock's time and adds it
 * through a store opened for that one call, and its outcome shows as a status message copied from
 * the `tqTi` template. Only a successful save's message handle is kept in `statusObject_`, and its
 * end alone emits saveMessageEnded. A save to post now then calls the poster's openWindow.
 */
#include "notes/notes_page.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "notes/note_text.h"
#include "notes/notes_log.h"
#include "platform/animation_box.h"
#include "platform/built_in_picture.h"
#include "platform/clock.h"
#include "platform/colorref.h"
#include "platform/picture_button.h"
#include "platform/theme.h"
#include "resources/pictures.h"
#include "store/store.h"

namespace lumeo {
namespace {

constexpr ColorRef kStatusColour = 0x0000FFFF;  // yellow
constexpr QPoint kStatusPlace{1, 5};
// Lifetimes in milliseconds: the message of a save to post now stays 3000 ms, the others 2000 ms.
constexpr int kEmptyMessageMs = 2000;
constexpr int kPostedMessageMs = 3000;
constexpr int kNextStartMessageMs = 2000;
constexpr int kFailedMessageMs = 2000;

const QString kEmptyMessage = QStringLiteral("您没有输入便签内容哦...");
const QString kPostedMessage = QStringLiteral("便签保存成功,并加入贴出队列中...");
const QString kSavedForNextStartMessage = QStringLiteral("保存便签成功，将于下次启动时贴出...");
const QString kFailedMessage = QStringLiteral("保存便签失败……");

}  // namespace

// The page keeps `tqTi`, the clock and the poster as references, so each must outlive the page.
NotesPage::NotesPage(const AppServices& services, const AnimationObject& tqTi, NotePoster& poster, QWidget* parent)
    : QWidget(parent), tqTi_(tqTi), openStore_(services.openStore), clock_(services.clock), poster_(poster) {
    FillWithTheme(*this);
    createControls();
}

void NotesPage::createControls() {
    caption_ = new QLabel(QStringLiteral("便签内容:"), this);
    caption_->setObjectName(QStringLiteral("标签1"));
    caption_->setGeometry(7, 3, 376, 24);
    QPalette captionColours = caption_->palette();
    captionColours.setColor(QPalette::WindowText, Qt::white);
    caption_->setPalette(captionColours);

    bianqianTextBox_ = new QPlainTextEdit(this);
    bianqianTextBox_->setObjectName(QStringLiteral("bianqianTextBox"));
    bianqianTextBox_->setGeometry(2, 31, 381, 124);

    bjtsBox_ = new AnimationBox(this);
    bjtsBox_->setObjectName(QStringLiteral("bjtsBox"));
    bjtsBox_->setGeometry(2, 159, 383, 28);
    // Every object leaving bjtsBox reaches onStatusEnding, which picks out the remembered save
    // message by its handle.
    connect(bjtsBox_, &AnimationBox::objectDestroying, this, &NotesPage::onStatusEnding);

    saveBianQianButton_ =
        createButton(kSaveButtonTag, pictures::kSaveNoteButton, "saveBianQianButton", {11, 191, 108, 28});
    connect(saveBianQianButton_, &PictureButton::clicked, this, &NotesPage::saveAndPostNow);
    nextOpenSaveButton_ = createButton(kNextStartButtonTag, pictures::kSaveNoteNextStartButton, "nextOpenSaveButton",
                                       {146, 191, 148, 28});
    connect(nextOpenSaveButton_, &PictureButton::clicked, this, &NotesPage::saveForNextStart);
    clearTextButton_ = createButton(kClearButtonTag, pictures::kClearNoteButton, "clearTextButton", {322, 191, 60, 28});
    connect(clearTextButton_, &PictureButton::clicked, this, &NotesPage::clearText);
}

PictureButton* NotesPage::createButton(int tag, const char* picture, const char* name, QRect place) {
    auto* button = new PictureButton(tag, BuiltInPixmap(picture), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

int NotesPage::ShowStatus(const QString& message, int lifetimeMs) {
    // Font and the other settings come from the template copy. Each message sits at the same
    // point, and its positive lifetime lets the box remove it by itself. Returns the box's handle,
    // at least 1.
    AnimationObject status = tqTi_;
    status.text = message;
    status.textColor = ToQColor(kStatusColour);
    status.position = kStatusPlace;
    status.lifetimeMs = lifetimeMs;
    return bjtsBox_->addObject(status);
}

bool NotesPage::addNote(const std::string& text) {
    Note note;
    note.bqtext = text;
    note.bqtime = TimeStampNumber(clock_.Now());
    // A fresh store is opened for each note. On failure, its LastFailure text goes to the log and
    // the caller shows the failure message.
    const std::unique_ptr<Store> store = openStore_();
    store->LimitBusyWaitForUi();
    if (store->AddNote(note)) return true;
    qCWarning(lcNotes) << "note not saved:" << store->LastFailure().c_str();
    return false;
}

void NotesPage::saveAndPostNow() {
    if (saveNote(kPostedMessage, kPostedMessageMs)) poster_.openWindow();
}

void NotesPage::saveForNextStart() {
    // The result is not needed: the message and the cleared box are all this button does.
    saveNote(kSavedForNextStartMessage, kNextStartMessageMs);
}

// Both buttons store the text without the blanks at its ends. Only a save that stored its note is followed by the
// way back to the calendar page: a failed one keeps the page, its text and its message in sight, since a store
// briefly locked by a background write would otherwise look like a save that did nothing.
bool NotesPage::saveNote(const QString& message, int lifetimeMs) {
    // A text of only blanks, such as two full-width spaces and a line break, trims to empty and
    // counts as no text.
    const std::string text = TrimBlanks(bianqianTextBox_->toPlainText().toStdString());
    if (text.empty()) {
        ShowStatus(kEmptyMessage, kEmptyMessageMs);
        return false;
    }
    if (!addNote(text)) {
        ShowStatus(kFailedMessage, kFailedMessageMs);
        return false;
    }
    // Only a stored note's message is remembered, and it replaces any earlier handle, so an older
    // save's message that ends later emits nothing.
    statusObject_ = ShowStatus(message, lifetimeMs);
    bianqianTextBox_->clear();
    return true;
}

void NotesPage::clearText() {
    bianqianTextBox_->clear();
    bianqianTextBox_->setFocus();
}

void NotesPage::onStatusEnding(int handle) {
    // Empty and failed messages were never remembered and are ignored here. Handles start at 1, so
    // -1 matches none.
    if (handle != statusObject_) return;
    statusObject_ = -1;
    emit saveMessageEnded();
}

}  // namespace lumeo
