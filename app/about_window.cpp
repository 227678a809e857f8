#include "app/about_window.h"

#include <QEvent>
#include <QLabel>

#include "app/addresses.h"
#include "platform/picture_button.h"
#include "platform/song_font.h"
#include "resources/pictures.h"
#include "weather/weather_source.h"

namespace lumeo {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 360;
const QColor kLinkColour(0xFF, 0xE0, 0x8A);  // a warm yellow that reads well on the theme blue

}  // namespace

AboutWindow::AboutWindow(const Addresses& addresses, Desktop desktop, QWidget* parent)
    : OutlinedWindow(pictures::kAboutBackground, parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      desktop_(std::move(desktop)) {
    setObjectName(QStringLiteral("vomraAbout"));
    setWindowTitle(QStringLiteral("关于本软件"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFont(SongFont(9));
    mywebLink_ = createLink("mywebLink", QStringLiteral("官方网站："), addresses.homePageUrl, {26, 187, 201, 20});
    qqLink_ = createLink("qqLink", QStringLiteral("腾讯微博："), addresses.tencentWeiboUrl, {22, 215, 231, 24});
    sinaLink_ = createLink("sinaLink", QStringLiteral("新浪微博："), addresses.sinaWeiboUrl, {27, 247, 216, 16});
    createDeveloperLine();
    if (ChooseWeatherSource(addresses.weatherServerUrl, addresses.forecastApiUrl) == WeatherSource::kForecastApi)
        createWeatherSourceLine();
    createCloseButton();
}

// The caption followed by the address; clicking it opens that address.
QLabel* AboutWindow::createLink(const char* name, const QString& caption, const QString& address, const QRect& place) {
    auto* link = new QLabel(this);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(place);
    link->setTextFormat(Qt::RichText);
    // A long address ends in "…" within the link's box; the tip shows it whole.
    const QString shown = link->fontMetrics().elidedText(caption + address, Qt::ElideRight, place.width());
    link->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                      .arg(address.toHtmlEscaped(), kLinkColour.name(), shown.toHtmlEscaped()));
    link->setToolTip(address);
    link->setCursor(Qt::PointingHandCursor);
    // The address itself is opened, not the link text read back: the safe-link rule decides.
    connect(link, &QLabel::linkActivated, this, [this, address] { OpenAddress(address, desktop_); });
    return link;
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
    closeabButton_ = new PictureButton(kCloseTag, QPixmap(QString::fromLatin1(pictures::kCloseButton)), this);
    closeabButton_->setObjectName(QStringLiteral("closeabButton"));
    closeabButton_->setGeometry(289, 5, 22, 22);
    closeabButton_->setToolTip(QStringLiteral("关闭"));
    connect(closeabButton_, &PictureButton::clicked, this, &AboutWindow::closeWindow);
}

void AboutWindow::closeWindow() {
    hide();
    deleteLater();
}

bool AboutWindow::event(QEvent* event) {
    // Another window was activated: a click anywhere outside closes the window.
    if (event->type() == QEvent::WindowDeactivate) closeWindow();
    return QWidget::event(event);
}

}  // namespace lumeo
