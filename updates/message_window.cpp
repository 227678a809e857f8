/*
 * Builds a frameless tool window shaped by the update background, with a link box and a close
 * button. It steps through three stages: notice, hidden pause, then news. The constructor picks
 * the first stage from the record's hasNewVersion. closeMessage moves forward, changing the shared
 * UpdateRecord as it goes, and islookTick ends the pause. paintEvent draws whichever background
 * the current stage set.
 */
#include "updates/message_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBrowser>

#include "platform/named_timer.h"
#include "platform/picture_button.h"
#include "platform/shaped_window.h"
#include "platform/song_font.h"
#include "resources/pictures.h"
#include "store/store.h"
#include "updates/message_place.h"
#include "updates/update_texts.h"

namespace lumeo {

// The upper bound is exclusive, so the result runs from 3 to 30.
int RandomNewsPause() {
    return QRandomGenerator::global()->bounded(3, 31);
}

MessageWindow::MessageWindow(UpdateRecord& record, StoreOpener openStore,
                             const Desktop& desktop, PauseSource pause)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      record_(record),
      openStore_(std::move(openStore)),
      desktop_(desktop),
      pause_(std::move(pause)) {
    setObjectName(QStringLiteral("vomraXiaoXi"));
    setFixedSize(kMessageWindowSize);
    // Both backgrounds share the outline.
    CutOutline(*this, QImage(QString::fromLatin1(pictures::kUpdateBackground)));
    createInfoBox();
    createCloseButton();
    // The timer's only nonzero period is set in closeMessage, once the notice closes with news
    // waiting.
    islookTime_ = CreateNamedTimer(this, QStringLiteral("islookTime"));
    connect(islookTime_, &QTimer::timeout, this, &MessageWindow::islookTick);
    if (record_.hasNewVersion != 0) {
        showNotice();
    } else {
        showNews();
    }
}

void MessageWindow::createInfoBox() {
    xxinfobox_ = new QTextBrowser(this);
    xxinfobox_->setObjectName(QStringLiteral("xxinfobox"));
    xxinfobox_->setGeometry(6, 40, 308, 190);
    xxinfobox_->setFrameShape(QFrame::NoFrame);
    // With no viewport fill, the background_ drawn in paintEvent shows behind the text.
    xxinfobox_->viewport()->setAutoFillBackground(false);
    xxinfobox_->setFont(SongFont(9));
    // Every click goes through the safe-link rule; the box itself opens nothing.
    xxinfobox_->setOpenLinks(false);
    xxinfobox_->setOpenExternalLinks(false);
    connect(xxinfobox_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { OpenAddress(link.toString(), desktop_); });
}

void MessageWindow::createCloseButton() {
    closexxButton_ = new PictureButton(kCloseButtonTag, QPixmap(QString::fromLatin1(pictures::kCloseButton)), this);
    closexxButton_->setObjectName(QStringLiteral("closexxButton"));
    closexxButton_->setGeometry(290, 5, 22, 22);
    closexxButton_->setToolTip(QStringLiteral("关闭"));
    connect(closexxButton_, &PictureButton::clicked, this, &MessageWindow::closeMessage);
}

void MessageWindow::showNotice() {
    showsNews_ = false;
    background_ = QImage(QString::fromLatin1(pictures::kUpdateBackground));
    xxinfobox_->setHtml(UpdateNoticeHtml(record_.notice));
    update();
}

void MessageWindow::showNews() {
    showsNews_ = true;
    background_ = QImage(QString::fromLatin1(pictures::kNewsBackground));
    // newsHtml holds UTF-8 bytes, as the check's result encoded them.
    xxinfobox_->setHtml(QString::fromUtf8(record_.newsHtml));
    update();
}

void MessageWindow::closeMessage() {
    hide();
    // Notice stage: the notice is dropped and marked handled. With no news waiting (stamp 0 or
    // less) the window ends. Otherwise the news loads while the window is hidden, and appears
    // after the pause; a pause of 12 gives a 12000 ms period.
    if (record_.hasNewVersion != 0) {
        record_.hasNewVersion = 0;
        record_.notice = VersionNotice{};
        record_.notice.versionHandled = 1;  // no further notice in this run
        if (record_.newsStamp <= 0) return destroyWindow();
        showNews();
        SetTimerPeriod(*islookTime_, pause_() * 1000);
        return;
    }
    // News stage: the stamp goes to the store, so later checks count the batch as seen and skip
    // it.
    if (record_.newsStamp > 0) {
        openStore_()->AddSeenInfoLine(record_.newsStamp);  // when it fails, the batch comes again
        record_.newsStamp = 0;
        record_.newsHtml.clear();
    }
    destroyWindow();
}

void MessageWindow::islookTick() {
    SetTimerPeriod(*islookTime_, 0);
    show();
}

void MessageWindow::destroyWindow() {
    SetTimerPeriod(*islookTime_, 0);
    // Deletion waits for the event loop, so the window still exists while the clicked signal that
    // called closeMessage returns.
    deleteLater();
}

void MessageWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

void MessageWindow::closeEvent(QCloseEvent* event) {
    // Closed by the desktop, the window goes the way its close button goes.
    event->ignore();
    // A close request during the hidden pause is ignored, and the news still comes.
    if (isVisible()) closeMessage();
}

}  // namespace lumeo
