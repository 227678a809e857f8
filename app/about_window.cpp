#include "app/about_window.h"

#include <QLabel>
#include <QToolTip>

#include "app/address_buttons.h"
#include "app/addresses.h"
#include "platform/built_in_picture.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "platform/window_place.h"
#include "resources/pictures.h"
#include "weather/weather_source.h"

namespace lumeo {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 360;
// The framed box of the background picture holds the links, one above the
// other: each its caption on one line and its address whole on the next.
constexpr QRect kLinkBox(18, 184, 284, 84);
constexpr int kLinkHeight = 28;
const QColor kLinkColour(0xFF, 0xE0, 0x8A);  // a warm yellow that reads well on the theme blue

}  // namespace

AboutWindow::AboutWindow(const Addresses& addresses, Desktop desktop, QWidget* parent)
    // A popup: a click anywhere else closes it, with or without a window manager.
    : OutlinedWindow(pictures::kAboutBackground, parent, Qt::Popup | Qt::FramelessWindowHint),
      desktop_(std::move(desktop)) {
    setObjectName(QStringLiteral("vomraAbout"));
    setWindowTitle(QStringLiteral("关于本软件"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFont(SongFont(9));
    mywebLink_ = createLink("mywebLink", QStringLiteral("官方网站："), addresses.homePageUrl);
    qqLink_ = createLink("qqLink", QStringLiteral("腾讯微博："), addresses.tencentWeiboUrl);
    sinaLink_ = createLink("sinaLink", QStringLiteral("新浪微博："), addresses.sinaWeiboUrl);
    noLinksLine_ = new QLabel(QStringLiteral("未设置网址（可在 data/lumeo.ini 的 [Addresses] 中设置）"), this);
    noLinksLine_->setGeometry(kLinkBox);
    noLinksLine_->setAlignment(Qt::AlignCenter);
    noLinksLine_->setWordWrap(true);
    noLinksLine_->setStyleSheet(QStringLiteral("color: white;"));
    noLinksLine_->setVisible(shownLinks_ == 0);
    createDeveloperLine();
    if (ChooseWeatherSource(addresses.weatherServerUrl, addresses.forecastApiUrl) == WeatherSource::kForecastApi)
        createWeatherSourceLine();
    createCloseButton();
}

// The caption above the address; clicking it opens that address. An empty
// address leaves the link hidden, and the next one takes its place.
QLabel* AboutWindow::createLink(const char* name, const QString& caption, const QString& address) {
    auto* link = new QLabel(this);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(kLinkBox.left(), kLinkBox.top() + shownLinks_ * kLinkHeight, kLinkBox.width(), kLinkHeight);
    if (address.isEmpty()) {
        link->hide();
        return link;
    }
    ++shownLinks_;
    link->setTextFormat(Qt::RichText);
    // Only an address longer than the whole line loses its middle to "…"; the tip shows it whole.
    const QString shown = link->fontMetrics().elidedText(address, Qt::ElideMiddle, kLinkBox.width());
    link->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3<br>%4</a>")
            .arg(address.toHtmlEscaped(), kLinkColour.name(), caption.toHtmlEscaped(), shown.toHtmlEscaped()));
    link->setToolTip(address);
    link->setCursor(Qt::PointingHandCursor);
    // The address itself is opened, not the link text read back: the safe-link rule decides.
    connect(link, &QLabel::linkActivated, this, [this, link, address] { openLink(*link, address); });
    return link;
}

void AboutWindow::openLink(QLabel& link, const QString& address) {
    if (OpenAddress(address, desktop_)) return;
    QToolTip::showText(link.mapToGlobal(link.rect().center()), OpenFailureHint(address), &link);
}

void AboutWindow::createDeveloperLine() {
    developerLine_ =
        new QLabel(QStringLiteral("Lumeo %1 · 由 Lumeo 开发组开发").arg(QStringLiteral(LUMEO_VERSION)), this);
    developerLine_->setObjectName(QStringLiteral("标签1"));
    developerLine_->setGeometry(8, 293, 304, 25);
    developerLine_->setAlignment(Qt::AlignCenter);
    QPalette palette = developerLine_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    developerLine_->setPalette(palette);
}

// The forecast API's data name their source and licence.
void AboutWindow::createWeatherSourceLine() {
    weatherSourceLine_ = new QLabel(
        QStringLiteral("%1（%2）").arg(QString::fromUtf8(kForecastAttribution), QString::fromUtf8(kForecastLicence)),
        this);
    weatherSourceLine_->setObjectName(QStringLiteral("weatherSourceLine"));
    weatherSourceLine_->setGeometry(8, 318, 304, 20);
    weatherSourceLine_->setAlignment(Qt::AlignCenter);
    weatherSourceLine_->setPalette(developerLine_->palette());
}

void AboutWindow::createCloseButton() {
    closeabButton_ = new PictureButton(kCloseTag, BuiltInPixmap(pictures::kCloseButton), this);
    closeabButton_->setObjectName(QStringLiteral("closeabButton"));
    closeabButton_->setGeometry(289, 5, 22, 22);
    closeabButton_->setToolTip(QStringLiteral("关闭"));
    connect(closeabButton_, &PictureButton::clicked, this, &AboutWindow::closeWindow);
}

void AboutWindow::closeWindow() {
    hide();
    deleteLater();
}

void AboutWindow::showEvent(QShowEvent* event) {
    // Beside the main window, as the settings window stands.
    if (const QWidget* mainWindow = parentWidget()) {
        move(LeftOfBottomAligned(mainWindow->geometry(), size(), FreeScreenArea(*mainWindow)));
    }
    OutlinedWindow::showEvent(event);
}

}  // namespace lumeo
