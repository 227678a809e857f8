#include "notes/note_window.h"

#include <QPlainTextEdit>

#include "notes/note_text.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "platform/window_drag.h"
#include "resources/pictures.h"
#include "store/store.h"

namespace lumeo {

NoteWindow::NoteWindow(StoreOpener openStore, const Clock& clock, QWidget* parent)
    : OutlinedWindow(pictures::kNoteShape, parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      openStore_(std::move(openStore)),
      clock_(clock) {
    setObjectName(QStringLiteral("vomraBianJian"));
    setWindowTitle(QStringLiteral("便签"));
    // Closed by the desktop, the window goes and its note waits for the next start.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(280, 400);
    new WindowDrag(*this, [](QPoint) { return true; });  // the whole background grips
    createTextBox();
    createCloseButton();
}

void NoteWindow::createTextBox() {
    bjtextBox_ = new QPlainTextEdit(this);
    bjtextBox_->setObjectName(QStringLiteral("bjtextBox"));
    bjtextBox_->setGeometry(6, 39, 268, 354);
    // The text is the stored note: it can be read and copied, not changed.
    bjtextBox_->setReadOnly(true);
    bjtextBox_->setFrameShape(QFrame::NoFrame);
    bjtextBox_->viewport()->setAutoFillBackground(false);
    bjtextBox_->setFont(SongFont(11));
}

void NoteWindow::createCloseButton() {
    closebianqianButton_ =
        new PictureButton(kCloseButtonTag, QPixmap(QString::fromLatin1(pictures::kCloseButton)), this);
    closebianqianButton_->setObjectName(QStringLiteral("closebianqianButton"));
    closebianqianButton_->setGeometry(250, 5, 22, 22);
    closebianqianButton_->setToolTip(QStringLiteral("关闭"));
    connect(closebianqianButton_, &PictureButton::clicked, this, &NoteWindow::closeNote);
}

bool NoteWindow::loadLatestNote() {
    const Note latest = openStore_()->LatestUnshownNote();
    if (latest.id < 1) return false;
    display(latest);
    return true;
}

void NoteWindow::closeNote() {
    const std::int32_t closedId = noteOnDisplay_.id;
    Note next;
    {
        const std::unique_ptr<Store> store = openStore_();
        noteOnDisplay_.bqstatime = TimeStampNumber(clock_.Now());
        store->MarkNoteShown(noteOnDisplay_);
        store->DeleteNote(closedId);
        if (store->CountUnshownNotes() >= 1) next = store->LatestUnshownNote();
    }
    // A note whose mark and deletion both failed is still the newest waiting one:
    // showing it again would trap the user, so it waits for the next start instead.
    if (next.id < 1 || next.id == closedId) return destroyWindow();
    display(next);
}

void NoteWindow::display(const Note& note) {
    noteOnDisplay_ = note;
    bjtextBox_->setPlainText(QString::fromStdString(note.bqtext));
}

void NoteWindow::destroyWindow() {
    hide();
    deleteLater();
}

}  // namespace lumeo
