// The message window "vomraXiaoXi": its controls and place, the close
// sequence from the notice to the news to the remembered batch, links that
// open only through the safe-link rule, and snapshots of both faces.
#include "updates/message_window.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "platform/picture_button.h"
#include "resources/pictures.h"
#include "tests/updates/updates_fixture.h"
#include "updates/message_place.h"
#include "updates/update_texts.h"

namespace lumeo {
namespace {

using MessageWindowTest = UpdatesTest;

VersionNotice Notice() {
    return {QStringLiteral("8.1.0"), QStringLiteral("8.2.0"), QStringLiteral("2014-10-08 09:30"),
            QStringLiteral("https://lumeo.example.org/download/"), 0};
}

QByteArray NewsHtml(std::vector<FeedNewsItem> items) {
    return NewsLinesHtml(items).toUtf8();
}

// Every link target in the box's document.
QStringList Links(const QTextBrowser& box) {
    QStringList links;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty()) links << href;
        }
    }
    return links;
}

QImage Snapshot(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(LUMEO_SNAPSHOT_DIR);
    image.save(QStringLiteral(LUMEO_SNAPSHOT_DIR "/%1.png").arg(name));
    return image;
}

TEST(MessagePlaceTest, RightEdgeAboveTheMainWindowOrAboveTheBottomEdge) {
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_EQ(MessageWindowPlace(screen, QRect(1520, 752, 400, 288)), QPoint(1600, 489));
    EXPECT_EQ(MessageWindowPlace(screen, std::nullopt), QPoint(1600, 780));
    EXPECT_EQ(MessageWindowPlace(QRect(1920, 0, 1280, 1024), std::nullopt), QPoint(2880, 724));
}

TEST(MessagePlaceTest, RandomPauseIsAWholeNumberOfSecondsFromThreeToThirty) {
    int low = 99;
    int high = 0;
    for (int i = 0; i < 2000; ++i) {
        const int pause = RandomNewsPause();
        low = std::min(low, pause);
        high = std::max(high, pause);
    }
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 30);
}

TEST_F(MessageWindowTest, OpensWithItsControlsAboveTheVisibleMainWindow) {
    record.hasNewVersion = 1;
    record.notice = Notice();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    anchor.move(screen.right() - 400, screen.bottom() - 330);
    anchor.show();
    makeMessages().showInfoTick();
    MessageWindow* window = messages->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("vomraXiaoXi"));
    EXPECT_EQ(window->size(), QSize(320, 260));
    EXPECT_EQ(window->pos(), MessageWindowPlace(screen, anchor.frameGeometry()));
    EXPECT_EQ(window->xxinfobox()->objectName(), QStringLiteral("xxinfobox"));
    EXPECT_EQ(window->xxinfobox()->geometry(), QRect(6, 40, 308, 190));
    EXPECT_EQ(window->closexxButton()->objectName(), QStringLiteral("closexxButton"));
    EXPECT_EQ(window->closexxButton()->geometry(), QRect(290, 5, 22, 22));
    EXPECT_EQ(window->islookTime()->objectName(), QStringLiteral("islookTime"));
    EXPECT_TRUE(window->isVisible());
    messages->showInfoTick();  // a second tick while it is open
    EXPECT_EQ(messages->window(), window);

    anchor.hide();
    window->closexxButton()->click();
    runDeferredDeletes();
    messages->showInfoTick();
    EXPECT_EQ(messages->window()->pos(), MessageWindowPlace(screen, std::nullopt));
}

TEST_F(MessageWindowTest, NoticeThenNewsAfterThePauseThenTheBatchIsRemembered) {
    record.hasNewVersion = 1;
    record.notice = Notice();
    record.newsStamp = 20141008093000;
    record.newsHtml = NewsHtml({{QStringLiteral("A"), QStringLiteral("黄历新增吉时查询"),
                                 QStringLiteral("https://lumeo.example.org/news/3")}});
    makeMessages().showInfoTick();
    QPointer<MessageWindow> window = messages->window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->showsNews());
    EXPECT_TRUE(window->xxinfobox()->toPlainText().contains(QStringLiteral("服务器版本为Ver：8.2.0")));

    window->closexxButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(record.hasNewVersion, 0);
    EXPECT_EQ(record.notice.serverVersion, QString());
    EXPECT_EQ(record.notice.versionHandled, 1);
    EXPECT_TRUE(window->showsNews());
    EXPECT_TRUE(window->islookTime()->isActive());
    EXPECT_EQ(window->islookTime()->interval(), kPinnedPause * 1000);
    EXPECT_EQ(seenRows(), 0);

    window->islookTick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->islookTime()->isActive());
    // The line mark is an image in the cell before the title's: one object character, then the title.
    EXPECT_EQ(window->xxinfobox()->toPlainText().trimmed(),
              QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("\n黄历新增吉时查询"));

    window->closexxButton()->click();
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(messages->window(), nullptr);
    EXPECT_EQ(seenRows(), 1);
    EXPECT_EQ(openStore()->CountSeenInfoLine(20141008093000), 1);
    EXPECT_EQ(record.newsStamp, 0);
    EXPECT_TRUE(record.newsHtml.isEmpty());
}

TEST_F(MessageWindowTest, NoticeWithoutNewsEndsAtItsClose) {
    record.hasNewVersion = 1;
    record.notice = Notice();
    makeMessages().showInfoTick();
    QPointer<MessageWindow> window = messages->window();
    window->closexxButton()->click();
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(record.notice.versionHandled, 1);
    EXPECT_EQ(seenRows(), 0);
}

TEST_F(MessageWindowTest, ClosedByTheDesktopItGoesTheWayOfItsCloseButton) {
    record.newsStamp = 42;
    record.newsHtml = NewsHtml({{QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("https://a.example/")}});
    makeMessages().showInfoTick();
    QPointer<MessageWindow> window = messages->window();
    EXPECT_TRUE(window->showsNews());
    window->close();
    runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(openStore()->CountSeenInfoLine(42), 1);
}

TEST_F(MessageWindowTest, HostileFeedTextsShowLiterallyAndLinksOpenOnlyOnTheWeb) {
    const QString hostile = QStringLiteral("<img src=x onerror=alert(1)></a><a href=\"file:///etc/passwd\">x");
    record.newsStamp = 7;
    record.newsHtml = NewsHtml({
        {QStringLiteral("A"), hostile, QStringLiteral("https://a.example/1")},
        {QStringLiteral("B"), QStringLiteral("本地文件"), QStringLiteral("file:///etc/passwd")},
        {QStringLiteral("C"), QStringLiteral("脚本"), QStringLiteral("javascript:alert(1)")},
    });
    makeMessages().showInfoTick();
    QTextBrowser* box = messages->window()->xxinfobox();
    const QString text = box->toPlainText();
    EXPECT_TRUE(text.contains(hostile));
    EXPECT_TRUE(text.contains(QStringLiteral("本地文件")));
    EXPECT_TRUE(text.contains(QStringLiteral("脚本")));
    EXPECT_EQ(Links(*box), QStringList{QStringLiteral("https://a.example/1")});

    // Clicks go through the one safe-link rule, whatever reaches the box.
    emit box->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit box->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_TRUE(opened.isEmpty());
    emit box->anchorClicked(QUrl(QStringLiteral("https://a.example/1")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(" https://a.example/1")));
}

TEST_F(MessageWindowTest, HostileNoticeTextsShowLiterallyWithoutALocalLink) {
    record.hasNewVersion = 1;
    record.notice = Notice();
    record.notice.serverVersion = QStringLiteral("<b onmouseover=x>9</b>");
    record.notice.downloadUrl = QStringLiteral("file:///etc/passwd");
    makeMessages().showInfoTick();
    QTextBrowser* box = messages->window()->xxinfobox();
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("<b onmouseover=x>9</b>")));
    EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("点这里立即下载更新")));
    EXPECT_TRUE(Links(*box).isEmpty());
}

// Laid out in the news box, each line's mark stands clear of the next line's
// and of its own title.
TEST_F(MessageWindowTest, NewsMarksNeitherOverlapNorTouchTheirTitles) {
    record.newsStamp = 20141008093000;
    record.newsHtml = NewsHtml({
        {QStringLiteral("A"), QStringLiteral("国庆节后的第一次更新"), QStringLiteral("https://lumeo.example.org/n/1")},
        {QStringLiteral("B"), QStringLiteral("黄历新增吉时查询"), QStringLiteral("https://lumeo.example.org/n/3")},
        {QStringLiteral("C"), QStringLiteral("短"), QStringLiteral("https://lumeo.example.org/n/4")},
    });
    makeMessages().showInfoTick();
    QTextDocument* document = messages->window()->xxinfobox()->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    QList<QRectF> marks;
    QList<QRectF> titles;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        const bool isMark = block.begin().fragment().charFormat().isImageFormat();
        (isMark ? marks : titles) << layout->blockBoundingRect(block);
    }
    ASSERT_EQ(marks.size(), 3);
    ASSERT_EQ(titles.size(), 3);
    for (int line = 0; line < 3; ++line) {
        EXPECT_GE(titles[line].left() - marks[line].right(), 4.0) << line;              // a gap between mark and title
        EXPECT_NEAR(titles[line].center().y(), marks[line].center().y(), 1.0) << line;  // on one line
        if (line > 0) {
            EXPECT_GE(marks[line].top() - marks[line - 1].bottom(), 2.0) << line;  // lines apart
        }
    }
}

TEST_F(MessageWindowTest, SnapshotsShowTheUpdateAndTheNewsBackgrounds) {
    record.hasNewVersion = 1;
    record.notice = Notice();
    record.newsStamp = 20141008093000;
    record.newsHtml = NewsHtml({
        {QStringLiteral("A"), QStringLiteral("国庆节后的第一次更新"), QStringLiteral("https://lumeo.example.org/n/1")},
        {QStringLiteral("B"), QStringLiteral("黄历新增吉时查询"), QStringLiteral("https://lumeo.example.org/n/3")},
    });
    makeMessages().showInfoTick();
    MessageWindow* window = messages->window();
    const QPoint title(60, 20);  // in the title bar, clear of the box and the close button
    const QImage notice = Snapshot(window, QStringLiteral("update_notice"));
    const QImage update =
        QImage(QString::fromLatin1(pictures::kUpdateBackground)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(notice.pixel(title), update.pixel(title));

    window->closexxButton()->click();
    window->islookTick();
    const QImage news = Snapshot(window, QStringLiteral("news_window"));
    const QImage newsBackground =
        QImage(QString::fromLatin1(pictures::kNewsBackground)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(news.pixel(title), newsBackground.pixel(title));
    EXPECT_NE(news.copy(0, 0, 320, 40), notice.copy(0, 0, 320, 40));
}

}  // namespace
}  // namespace lumeo
