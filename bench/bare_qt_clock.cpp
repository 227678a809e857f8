// The yardstick of bench/startup_bench.sh: the least a Qt desk clock can be, one
// plain QLabel as a top-level window (borderless, in the lower right corner of
// the screen, like the program's panel) that shows the date and time once a
// second in the face and size of the panel's clock: the Song families in the
// program's order, 9 points. Like any window that fits its content, it lays
// its text out to size itself before it shows (held at the panel's 400 x 288,
// which the bench looks for), so its face is loaded before its window maps, as
// the panel's is. No layout, no start marks; it links Qt only.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BareQtClock"));

    QLabel label(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSize(9);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    const auto tick = [&label] {
        label.setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy年M月d日 HH:mm:ss")));
    };
    tick();
    label.setMinimumSize(400, 288);
    label.setMaximumSize(400, 288);
    label.adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    label.move(area.right() + 1 - label.width(), area.bottom() + 1 - label.height());

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, tick);
    timer.start(1000);

    label.show();
    return QApplication::exec();
}
