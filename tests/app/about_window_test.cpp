#include "app/about_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <fstream>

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
                             }};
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

TEST_F(AboutWindowTest, ShowsTheLinksWithTheirAddressesAndOpensOnlyWebAddresses) {
    AboutWindow* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "vomraAbout");
    EXPECT_EQ(about->size(), QSize(320, 360));
    const struct {
        QLabel* link;
        QString shown;
        QRect place;
    } links[] = {
        {about->mywebLink(), "官方网站：https://lumeo.example.org/", {26, 187, 201, 20}},
        {about->qqLink(), "腾讯微博：file:///etc/passwd", {22, 215, 231, 24}},
        {about->sinaLink(), "新浪微博：http://weibo.example.com/lumeo?a=1&b=<2>", {27, 247, 216, 16}},
    };
    // Each link shows its caption and address, cut with "…" where the box is too narrow, and tips the whole address.
    for (const auto& l : links) {
        QTextDocument document;
        document.setHtml(l.link->text());
        const QString shown = document.toPlainText();
        EXPECT_TRUE(shown == l.shown || (shown.endsWith(QChar(0x2026)) && l.shown.startsWith(shown.chopped(1))))
            << shown.toStdString();
        EXPECT_LE(l.link->fontMetrics().horizontalAdvance(shown), l.place.width()) << shown.toStdString();
        EXPECT_EQ(l.link->toolTip(), l.shown.mid(5));
        EXPECT_EQ(l.link->geometry(), l.place);
    }
    EXPECT_FALSE(about->developerLine()->text().isEmpty());
    EXPECT_EQ(about->weatherSourceLine(), nullptr);  // no forecast API in use

    emit about->mywebLink()->linkActivated("https://lumeo.example.org/");
    emit about->qqLink()->linkActivated("file:///etc/passwd");
    emit about->sinaLink()->linkActivated("http://weibo.example.com/lumeo?a=1&b=<2>");
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", "https://lumeo.example.org/"},
                                           {"xdg-open", "http://weibo.example.com/lumeo?a=1&b=%3C2%3E"}}));
}

TEST_F(AboutWindowTest, ClosesWhenAnotherWindowIsActivated) {
    QPointer<AboutWindow> about = OpenAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.isNull(); }, 5000));
}

TEST_F(AboutWindowTest, TheCloseButtonClosesIt) {
    QPointer<AboutWindow> about = OpenAbout();
    about->closeabButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

TEST_F(AboutWindowTest, HelpOpensTheHelpPageInTheBrowser) {
    Trigger(QStringLiteral("使用帮助"));
    EXPECT_EQ(started, (QList<QStringList>{{"xdg-open", "https://lumeo.example.org/help/"}}));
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
