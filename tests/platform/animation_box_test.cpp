#include "platform/animation_box.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace lumeo {
namespace {

QPixmap Filled(const QColor& colour, QSize size = {10, 10}) {
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

AnimationObject Animated(bool playOnce) {
    AnimationObject object;
    object.frames = {{Filled(Qt::red), 20}, {Filled(Qt::green), 20}, {Filled(Qt::blue), 20}};
    object.playOnce = playOnce;
    return object;
}

TEST(AnimationBox, HandlesAreDistinctAndObjectsKeepTheirTemplateCopy) {
    AnimationBox box;
    AnimationObject templateObject;
    templateObject.text = "模板";
    templateObject.textColor = Qt::red;
    const int first = box.addObject(templateObject);
    templateObject.text = "第二";
    const int second = box.addObject(templateObject);

    EXPECT_GE(first, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(box.object(first)->text, "模板");
    EXPECT_EQ(box.object(second)->text, "第二");
    EXPECT_EQ(box.handles(), (QList<int>{first, second}));
}

TEST(AnimationBox, SettersChangeOnlyTheirObjectAndIgnoreUnknownHandles) {
    AnimationBox box;
    const int handle = box.addObject(AnimationObject{});
    box.setObjectText(handle, "13时5分9秒");
    box.setObjectTextColor(handle, QColor(1, 2, 3));
    box.moveObject(handle, QPoint(56, 100));
    box.setObjectPicture(handle, Filled(Qt::black, {53, 28}));
    box.setObjectText(handle + 100, "nobody");

    const AnimationObject* object = box.object(handle);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->text, "13时5分9秒");
    EXPECT_EQ(object->textColor, QColor(1, 2, 3));
    EXPECT_EQ(object->position, QPoint(56, 100));
    EXPECT_EQ(box.objectRect(handle).topLeft(), QPoint(56, 100));
    EXPECT_GE(box.objectRect(handle).width(), 53);
    EXPECT_EQ(box.object(handle + 100), nullptr);
}

TEST(AnimationBox, LifetimeDestroysTheObjectAndAnnouncesIt) {
    AnimationBox box;
    QSignalSpy destroying(&box, &AnimationBox::objectDestroying);
    AnimationObject shortLived;
    shortLived.lifetimeMs = 30;
    const int mortal = box.addObject(shortLived);
    const int lasting = box.addObject(AnimationObject{});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.hasObject(mortal); }, 5000));
    ASSERT_EQ(destroying.count(), 1);
    EXPECT_EQ(destroying.at(0).at(0).toInt(), mortal);
    EXPECT_TRUE(box.hasObject(lasting));
}

TEST(AnimationBox, RemovalAnnouncesEachObjectBeforeItGoes) {
    AnimationBox box;
    const int a = box.addObject(AnimationObject{});
    const int b = box.addObject(AnimationObject{});
    QList<bool> presentWhenAnnounced;
    QObject::connect(&box, &AnimationBox::objectDestroying, &box,
                     [&](int handle) { presentWhenAnnounced.append(box.hasObject(handle)); });

    box.removeAllObjects();
    box.removeObject(a);  // already gone: no second announcement

    EXPECT_EQ(presentWhenAnnounced, (QList<bool>{true, true}));
    EXPECT_FALSE(box.hasObject(a));
    EXPECT_FALSE(box.hasObject(b));
}

TEST(AnimationBox, RemovingAgainFromTheAnnouncementIsHarmless) {
    AnimationBox box;
    const int handle = box.addObject(AnimationObject{});
    int announcements = 0;
    QObject::connect(&box, &AnimationBox::objectDestroying, &box, [&](int dying) {
        ++announcements;
        box.removeObject(dying);
    });
    box.removeObject(handle);
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(box.hasObject(handle));
}

TEST(AnimationBox, PlayOnceStopsOnTheLastFrame) {
    AnimationBox box;
    const int handle = box.addObject(Animated(true));
    EXPECT_EQ(box.currentFrame(handle), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.currentFrame(handle) == 2; }, 5000));
    QTest::qWait(100);  // several more frame times
    EXPECT_EQ(box.currentFrame(handle), 2);
    EXPECT_TRUE(box.hasObject(handle));
}

TEST(AnimationBox, LoopingAnimationStartsOver) {
    AnimationBox box;
    const int handle = box.addObject(Animated(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.currentFrame(handle) == 2; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.currentFrame(handle) == 0; }, 5000));
}

TEST(AnimationBox, PointerEnteringAnObjectIsReportedOnce) {
    AnimationBox box;
    box.resize(200, 100);
    AnimationObject object;
    object.picture = Filled(Qt::black, {20, 20});
    object.position = QPoint(50, 50);
    const int handle = box.addObject(object);
    QSignalSpy entered(&box, &AnimationBox::pointerEntered);

    auto moveTo = [&](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, box.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
    };
    moveTo({10, 10});
    moveTo({55, 55});
    moveTo({60, 60});
    moveTo({10, 10});
    moveTo({65, 65});

    ASSERT_EQ(entered.count(), 2);
    EXPECT_EQ(entered.at(0).at(0).toInt(), handle);
    EXPECT_EQ(box.objectAt({5, 5}), 0);
}

TEST(AnimationBox, LinesAndRectanglesAreDrawnInThePenColourUnderTheObjects) {
    AnimationBox box;
    box.resize(100, 100);
    box.setPenColor(QColor(0xC0, 0xC0, 0xC0));
    box.drawLine({57, 41}, {57, 99});
    box.setPenColor(Qt::black);
    box.drawRectangle(QRect(0, 80, 100, 20), true);
    AnimationObject object;
    object.picture = Filled(Qt::red, {5, 5});
    object.position = QPoint(10, 85);
    box.addObject(object);

    const QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(57, 50), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shot.pixelColor(30, 90), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(12, 87), QColor(Qt::red));
}

// One-line texts keep their glyphs laid out once; what they measure and show
// must stay what a plain drawText of the text gives, lines broken or not.
TEST(AnimationBox, TextIsMeasuredAndDrawnAsDrawTextDoesIt) {
    const QString texts[] = {"13时5分9秒", "甲午年 癸酉月 丙午日 乙未时", "AV To, Wa", "第一行\r\n第二行 abc"};
    for (const QString& text : texts) {
        AnimationBox box;
        box.resize(260, 60);
        AnimationObject object;
        object.text = text;
        object.font = QFont(QStringLiteral("Noto Serif CJK SC"), 10);
        object.textColor = Qt::darkBlue;
        object.position = QPoint(7, 5);
        const int handle = box.addObject(object);

        const QString lines = QString(text).replace("\r\n", "\n");
        const QRect room(object.position, QSize(4096, 4096));
        EXPECT_EQ(box.objectRect(handle),
                  QFontMetrics(object.font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, lines))
            << text.toStdString();

        QImage expected(box.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(box.palette().color(QPalette::Window));
        QPainter painter(&expected);
        painter.setFont(object.font);
        painter.setPen(object.textColor);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop, lines);
        painter.end();
        QImage shown(box.size(), QImage::Format_ARGB32_Premultiplied);
        box.render(&shown);
        EXPECT_EQ(shown, expected) << text.toStdString();
    }
}

// The regions of the paint events a widget receives.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QList<QRegion> regions;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.append(static_cast<QPaintEvent*>(event)->region());
        return QObject::eventFilter(watched, event);
    }
};

bool Covers(const QRegion& region, const QRect& rect) {
    return QRegion(rect).subtracted(region).isEmpty();
}

TEST(AnimationBox, TextChangesPaintAtOnceOrWithTheNextPassOfTheLoop) {
    AnimationBox box;
    box.resize(200, 60);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    AnimationObject object;
    object.text = "13时5分59秒";
    object.position = QPoint(10, 10);
    const int handle = box.addObject(object);
    QCoreApplication::processEvents();
    PaintRecorder paints(box);

    const QRect wide = box.objectRect(handle);
    box.setObjectText(handle, "13时6分0秒", AnimationBox::Repaint::Now);
    ASSERT_EQ(paints.regions.size(), 1);
    EXPECT_TRUE(Covers(paints.regions[0], wide));  // the old, longer text is wiped
    EXPECT_TRUE(Covers(paints.regions[0], box.objectRect(handle)));

    box.setObjectText(handle, "13时6分1秒");
    EXPECT_EQ(paints.regions.size(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 2);
    EXPECT_TRUE(Covers(paints.regions[1], box.objectRect(handle)));
}

}  // namespace
}  // namespace lumeo
