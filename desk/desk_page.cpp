#include "desk/desk_page.h"

#include <QListWidget>

#include "desk/desk_rules.h"
#include "platform/animation_box.h"
#include "platform/colorref.h"
#include "platform/picture_button.h"
#include "platform/theme.h"

namespace lumeo {
namespace {

constexpr int kButtonSize = 24;
constexpr int kButtonY = 184;
constexpr int kButtonStep = 30;  // shuaButton stands this far right of jiaButton
constexpr int kGridWidth = 72;
constexpr int kGridHeight = 80;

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
    placeControls();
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
    mydesk_->setGeometry(0, 180, 390, 32);
    const int jiaX = AddButtonX(MarkersLeft(mydesk_->width(), 0), 0);
    jiaButton_->move(jiaX, kButtonY);
    shuaButton_->move(jiaX + kButtonStep, kButtonY);
}

}  // namespace lumeo
