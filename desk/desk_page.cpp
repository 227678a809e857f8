/*
 * Builds the desk page's fixed layout: an icon-mode list, the marker strip, two picture buttons, a
 * timed message line, an empty-page hint and a note of unreadable launchers, all children of the
 * page. placeControls gives each its starting geometry; afterwards the painter moves the buttons
 * and calls FitUnreadNote. FitUnreadNote keeps the last text and right edge, so
 * ShowUnreadLaunchers can re-fit without knowing where the markers stand.
 */
#include "desk/desk_page.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <algorithm>

#include "desk/desk_rules.h"
#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "platform/picture_button.h"
#include "platform/theme.h"

namespace lumeo {
namespace {

// kButtonSize, kButtonY and kButtonStep repeat the values in desk_painter.cpp, which sets the
// buttons' geometry on every paint; changing one side alone makes the buttons jump on the first
// paint.
constexpr int kButtonSize = 24;
constexpr int kButtonY = 184;
constexpr int kButtonStep = 30;  // shuaButton stands this far right of jiaButton
constexpr int kGridWidth = 72;
constexpr int kGridHeight = 80;
constexpr int kMessagePointSize = 10;
constexpr int kUnreadNotePixelSize = 11;
constexpr int kUnreadNoteLeft = 2;
const QString kEmptyHint =
    QStringLiteral("桌面上还没有快捷图标。\n点下面的“加入”按钮选一个程序或启动器，\n或点“刷新”读出桌面上的启动器。");

// Takes the palette by value and returns the changed copy, so each label gets its own palette.
QPalette WhiteOn(QPalette palette, const QColor& background) {
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

}  // namespace

DeskPage::DeskPage(const ButtonMaker& makeButton, QWidget* parent) : QWidget(parent) {
    FillWithTheme(*this);
    createList();
    mydesk_ = new AnimationBox(this);
    mydesk_->setObjectName(QStringLiteral("mydesk"));
    jiaButton_ = makeButton(kJiaButtonTag, this);
    jiaButton_->setFixedSize(kButtonSize, kButtonSize);
    shuaButton_ = makeButton(kShuaButtonTag, this);
    shuaButton_->setFixedSize(kButtonSize, kButtonSize);
    createEmptyHint();
    createMessageLine();
    createUnreadNote();
    placeControls();
}

// One line over the foot of the list, in white on a darker band, readable
// over any icon it covers.
void DeskPage::createMessageLine() {
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("deskMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setAutoFillBackground(true);
    message_->setPalette(WhiteOn(message_->palette(), ToQColor(kThemeColour).darker(160)));
    QFont font = message_->font();
    font.setPointSize(kMessagePointSize);
    message_->setFont(font);
    message_->hide();
    messageTimer_ = new QTimer(this);
    messageTimer_->setObjectName(QStringLiteral("deskMessageTimer"));
    messageTimer_->setSingleShot(true);
    connect(messageTimer_, &QTimer::timeout, message_, &QWidget::hide);
}

void DeskPage::createEmptyHint() {
    emptyHint_ = new QLabel(kEmptyHint, this);
    emptyHint_->setObjectName(QStringLiteral("deskEmptyHint"));
    emptyHint_->setAlignment(Qt::AlignCenter);
    emptyHint_->setWordWrap(true);
    emptyHint_->setPalette(WhiteOn(emptyHint_->palette(), ToQColor(kThemeColour)));
    QFont font = emptyHint_->font();
    font.setPointSize(kMessagePointSize);
    emptyHint_->setFont(font);
    emptyHint_->hide();
}

void DeskPage::ShowMessage(const QString& text) {
    message_->setText(text);
    message_->show();
    // The line at y 150 overlaps the foot of both the list and the empty hint, so it is raised
    // above them.
    message_->raise();
    // start() restarts a running timer, so a message shown 2 s after another still stays the full
    // 3000 ms.
    messageTimer_->start(kMessageMs);
}

// Small, on the left of the marker strip; its tip names the launchers.
void DeskPage::createUnreadNote() {
    unreadNote_ = new QLabel(this);
    unreadNote_->setObjectName(QStringLiteral("deskUnreadNote"));
    unreadNote_->setPalette(WhiteOn(unreadNote_->palette(), ToQColor(kThemeColour)));
    QFont font = unreadNote_->font();
    font.setPixelSize(kUnreadNotePixelSize);
    unreadNote_->setFont(font);
    unreadNote_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    unreadNote_->hide();
}

void DeskPage::ShowUnreadLaunchers(const QString& text, const QString& tip) {
    unreadText_ = text;
    unreadNote_->setToolTip(tip);
    unreadNote_->setVisible(!text.isEmpty());
    // Re-fits against the last right edge given to FitUnreadNote; before the first paint that edge
    // is 0.
    FitUnreadNote(unreadRight_);
}

void DeskPage::FitUnreadNote(int right) {
    unreadRight_ = right;
    // Clamped at 0 so that a right edge left of kUnreadNoteLeft, such as 0 before the first paint,
    // gives no negative width; a right edge of 100 gives 98 px.
    const int width = std::max(0, right - kUnreadNoteLeft);
    unreadNote_->setGeometry(kUnreadNoteLeft, kButtonY, width, kButtonSize);
    // Elided from the full kept text each time, so a wider room brings back what an earlier fit
    // cut off.
    unreadNote_->setText(unreadNote_->fontMetrics().elidedText(unreadText_, Qt::ElideRight, width));
}

void DeskPage::ShowEmptyHint(bool show) {
    emptyHint_->setVisible(show);
    if (show) emptyHint_->raise();
}

void DeskPage::createList() {
    biao_ = new QListWidget(this);
    biao_->setObjectName(QStringLiteral("biao"));
    biao_->setViewMode(QListView::IconMode);
    biao_->setIconSize(QSize(32, 32));
    // Five columns of two rows: one page of ten shortcuts fills the list.
    biao_->setGridSize(QSize(kGridWidth, kGridHeight));
    biao_->setMovement(QListView::Static);
    biao_->setWordWrap(true);
    biao_->setFrameShape(QFrame::NoFrame);
    QPalette listColours = biao_->palette();
    listColours.setColor(QPalette::Base, ToQColor(kThemeColour));
    listColours.setColor(QPalette::Text, Qt::white);
    biao_->setPalette(listColours);
}

// The buttons stand where an empty page puts them until the first load.
void DeskPage::placeControls() {
    biao_->setGeometry(0, 5, 390, 170);
    emptyHint_->setGeometry(biao_->geometry());
    message_->setGeometry(0, 150, 390, 24);
    mydesk_->setGeometry(0, 180, 390, 32);
    // With no slots MarkersLeft centres on the 390 px strip, (390 − 0) / 2 = 195, and AddButtonX
    // returns that edge unchanged, so the add button starts at x 195 and refresh at 225.
    const int jiaX = AddButtonX(MarkersLeft(mydesk_->width(), 0), 0);
    jiaButton_->move(jiaX, kButtonY);
    shuaButton_->move(jiaX + kButtonStep, kButtonY);
}

}  // namespace lumeo
