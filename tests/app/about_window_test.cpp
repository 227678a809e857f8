#include "app/about_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <fstream>

#include "app/address_buttons.h"
#include "app/help_window.h"
#include "app/addresses.h"
#include "platform/picture_button.h"
#include "tests/app/main_window_fixture.h"

namespace lumeo {
namespace {

// The maker's Tencent page is set to a local file: the link shows it and opens nothing.
class AboutWindowTest : public MainWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        std::ofstream(dataDirectory + "lumeo.ini") << kOfflineAddresses
                                                   << "HomePageUrl=https://lumeo.example.org/\n"
                                                      "HelpUrl=https://lumeo.example.org/help/\n"
                                                      "TencentWeiboUrl=file:///etc/passwd\n"
                                                      "SinaWeiboUrl=http://weibo.example.com/lumeo?a=1&b=<2>\n";
    }
    void SetUp() override {
        MainWindowTest::SetUp();
        window->desktop() = {[](const QString&) { return true; },
                             [this](const QString& program, const QStringList& arguments) {
                                 started.append(QStringList{program} + arguments);
                                 return true;
                             },
                             [] { return true; }};
    }
    void Trigger(const QString& command) const {
        for (QAction* action : window->tpcd()->actions()) {
            if (action->text() == command) action->trigger();
        }
    }
    AboutWindow* OpenAbout() const {
        Trigger(QStringLiteral("关于本软件"));
        return window->findChild<AboutWindow*>();
    }

    QList<QStringList> started;  // program, then its arguments
};

// The plain text a link shows, its lines joined by "\n".
QString ShownText(const QLabel* link) {
    QTextDocument document;
    document.setHtml(link->text());
    return document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
}

TEST_F(AboutWindowTest, ShowsEachLinkWithItsWholeAddressAndOpensOnlyWebAddresses) {
    AboutWindow* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "vomraAbout");
    EXPECT_EQ(about->size(), QSize(320, 360));
    const struct {
        QLabel* link;
        QString caption;
        QString address;
        QRect place;
    } links[] = {
        {about->mywebLink(), "官方网站：", "https://lumeo.example.org/", {18, 184, 284, 28}},
        {about->qqLink(), "腾讯微博：", "file:///etc/passwd", {18, 212, 284, 28}},
        {about->sinaLink(), "新浪微博：", "http://weibo.example.com/lumeo?a=1&b=<2>", {18, 240, 284, 28}},
    };
    // The caption above the address, which is shown whole, inside the window's framed box.
    for (const auto& l : links) {
        EXPECT_TRUE(l.link->isVisibleTo(about)) << l.caption.toStdString();
        EXPECT_EQ(ShownText(l.link), l.caption + "\n" + l.address);
        EXPECT_LE(l.link->fontMetrics().horizontalAdvance(l.address), l.place.width()) << l.address.toStdString();
        EXPECT_EQ(l.link->toolTip(), l.address);
        EXPECT_EQ(l.link->geometry(), l.place);
    }
    EXPECT_FALSE(about->noLinksLine()->isVisibleTo(about));
    EXPECT_FALSE(about->developerLine()->text().isEmpty());
    EXPECT_EQ(about->weatherSourceLine(), nullptr);  // no forecast API in use

    emit about->mywebLink()->linkActivated("https://lumeo.example.org/");
    emit about->qqLink()->linkActivated("file:///etc/passwd");
    EXPECT_EQ(QToolTip::text(), "地址无效，只能打开网页地址");
    emit about->sinaLink()->linkActivated("http://weibo.example.com/lumeo?a=1&b=<2>");
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", "https://lumeo.example.org/"},
                                           {"xdg-open", "http://weibo.example.com/lumeo?a=1&b=%3C2%3E"}}));
    QToolTip::hideText();
}

TEST_F(AboutWindowTest, ALinkWithNoProgramToOpenItSaysSo) {
    window->desktop().start = [](const QString&, const QStringList&) { return false; };
    AboutWindow* about = OpenAbout();
    emit about->mywebLink()->linkActivated("https://lumeo.example.org/");
    EXPECT_EQ(QToolTip::text(), "未找到可用的程序");
    QToolTip::hideText();
}

TEST_F(AboutWindowTest, StandsBesideTheMainWindow) {
    AboutWindow* about = OpenAbout();
    const QRect main = window->geometry();
    const QRect area = window->screen()->availableGeometry();
    const QRect place = about->geometry();
    EXPECT_TRUE(area.contains(place));
    EXPECT_EQ(place.bottom(), main.bottom());
    EXPECT_EQ(place.left(), std::max(area.left(), main.left() - 320 - 1));  // one pixel apart, or at the edge
}

TEST_F(AboutWindowTest, ClosesAtAClickElsewhere) {
    QPointer<AboutWindow> about = OpenAbout();
    ASSERT_TRUE(about->isVisible());
    // Through the window system, as a real click comes: Qt hands it to the open popup.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

TEST_F(AboutWindowTest, TheCloseButtonClosesIt) {
    QPointer<AboutWindow> about = OpenAbout();
    about->closeabButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

TEST_F(AboutWindowTest, HelpOpensTheSetHelpAddressInTheBrowser) {
    Trigger(QStringLiteral("使用帮助"));
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", "https://lumeo.example.org/help/"}}));
    EXPECT_EQ(window->findChild<HelpWindow*>(), nullptr);
}

// The built-in defaults: no home, help or microblog page is set. Only the
// network features stay off, so that the test sends nothing anywhere.
class AboutWindowDefaultsTest : public AboutWindowTest {
  protected:
    void WriteDataFiles(const std::string& dataDirectory) override {
        std::ofstream(dataDirectory + "lumeo.ini")
            << "[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\n";
    }
};

TEST_F(AboutWindowDefaultsTest, EmptyAddressesHideTheirLinksAndSayWhereToSetThem) {
    AboutWindow* about = OpenAbout();
    for (const QLabel* link : {about->mywebLink(), about->qqLink(), about->sinaLink()}) {
        EXPECT_FALSE(link->isVisibleTo(about)) << link->objectName().toStdString();
    }
    EXPECT_TRUE(about->noLinksLine()->isVisibleTo(about));
    EXPECT_TRUE(about->noLinksLine()->text().contains("lumeo.ini"));
}

TEST_F(AboutWindowDefaultsTest, HelpShowsThePageShippedWithTheProgram) {
    Trigger(QStringLiteral("使用帮助"));
    EXPECT_TRUE(started.isEmpty());
    const HelpWindow* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString page = help->page()->toPlainText();
    // It explains the panel, the pages, the settings, the data files and how to quit.
    for (const char* topic : {"自动隐藏", "日历", "桌面", "月历", "便签", "个性设置", "lumeo.ini", "OnlineTvUrl",
                              "holidays.txt", "2026-05-04 休 劳动节", "安全退出"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(topic))) << topic;
    }
}

// A help address that nothing can open leaves the built-in page as the help.
TEST_F(AboutWindowTest, HelpWithNoBrowserFallsBackToTheBuiltInPage) {
    window->desktop().start = [](const QString&, const QStringList&) { return false; };
    Trigger(QStringLiteral("使用帮助"));
    ASSERT_NE(window->findChild<HelpWindow*>(), nullptr);
    EXPECT_TRUE(window->findChild<HelpWindow*>()->isVisible());
}

TEST(AddressButtons, AnEmptyAddressDisablesItsButtonWithATipSayingWhy) {
    QWidget button;
    button.setToolTip("在线电视");
    OfferAddress(button, "https://tv.test/", "在线电视", "OnlineTvUrl");
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), "在线电视");
    OfferAddress(button, "", "在线电视", "OnlineTvUrl");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), "在线电视：未设置网址（可在 data/lumeo.ini 的 [Addresses] 中设置 OnlineTvUrl）");
    EXPECT_EQ(OpenFailureHint("https://tv.test/"), "未找到可用的程序");
    EXPECT_EQ(OpenFailureHint("file:///etc/passwd"), "地址无效，只能打开网页地址");
}

// The forecast API's data name their source and licence, and only where the weather comes from it.
TEST(AboutWindowSource, NamesTheForecastSourceAndItsLicenceOnlyWhenItIsUsed) {
    Addresses addresses;
    addresses.forecastApiUrl = QStringLiteral("http://127.0.0.1:9/v1/forecast");
    const AboutWindow withApi(addresses, Desktop{});
    ASSERT_NE(withApi.weatherSourceLine(), nullptr);
    EXPECT_EQ(withApi.weatherSourceLine()->text(), QStringLiteral("天气数据：Open-Meteo.com（CC BY 4.0）"));
    EXPECT_LE(withApi.weatherSourceLine()->geometry().bottom(), withApi.height());

    addresses.weatherServerUrl = QStringLiteral("http://127.0.0.1:9/");
    EXPECT_EQ(AboutWindow(addresses, Desktop{}).weatherSourceLine(), nullptr);
}

}  // namespace
}  // namespace lumeo
