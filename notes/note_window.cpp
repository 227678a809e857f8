#include "notes/note_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "notes/note_text.h"
#include "notes/notes_log.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "platform/window_drag.h"
#include "resources/pictures.h"
#include "store/store.h"

namespace lumeo {

NoteWindow::NoteWindow(const Note& note, StoreOpener openStore, const Clock& clock, QWidget* parent)
    : OutlinedWindow(pictures::kNoteShape, parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      openStore_(std::move(openStore)),
      clock_(clock),
      noteOnDisplay_(note) {
    setObjectName(QStringLiteral("vomraBianJian"));
    setWindowTitle(QStringLiteral("便签"));
    // Closed by the desktop, the window goes and its note waits for the next start.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(280, 400);
    new WindowDrag(*this, [](QPoint) { return true; });  // the whole background grips
    createTextBox();
    createCloseButton();
    createMoreWaitingLabel();
    bjtextBox_->setPlainText(QString::fromStdString(note.bqtext));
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

// In the caption strip, between the window's name and the close button.
void NoteWindow::createMoreWaitingLabel() {
    moreWaitingLabel_ = new QLabel(this);
    moreWaitingLabel_->setObjectName(QStringLiteral("moreWaitingLabel"));
    moreWaitingLabel_->setGeometry(90, 7, 154, 24);
    moreWaitingLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moreWaitingLabel_->setFont(SongFont(10));
    moreWaitingLabel_->setStyleSheet(QStringLiteral("color: white;"));
    moreWaitingLabel_->hide();
}

void NoteWindow::showMoreWaiting(int count) {
    moreWaitingLabel_->setText(QStringLiteral("还有 %1 条").arg(count));
    moreWaitingLabel_->setVisible(count > 0);
}

void NoteWindow::closeNote() {
    const std::unique_ptr<Store> store = openStore_();
    noteOnDisplay_.bqstatime = TimeStampNumber(clock_.Now());
    const bool marked = store->MarkNoteShown(noteOnDisplay_);
    const bool deleted = store->DeleteNote(noteOnDisplay_.id);
    if (!marked && !deleted) {
        qCWarning(lcNotes) << "note" << noteOnDisplay_.id
                           << "neither marked as shown nor deleted, shown again at the next start:"
                           << store->LastFailure().c_str();
    }
    // A note whose mark and deletion both failed is still waiting: it comes back at the next start.
    finish(marked || deleted);
    hide();
    deleteLater();
}

void NoteWindow::closeEvent(QCloseEvent* event) {
    finish(false);
    OutlinedWindow::closeEvent(event);
}

void NoteWindow::finish(bool disposed) {
    if (finished_) return;
    finished_ = true;
    emit finished(noteOnDisplay_.id, disposed);
}

}  // namespace lumeo
