// The floor of any Qt desk clock, the yardstick of bench/startup_bench.sh: a
// borderless 400 x 288 tool window in the lower right corner of the screen with
// one label that shows the date and time once a second in the panel's Song
// face. It links Qt only; of the program it takes only the start marks
// (platform/start_marks.cpp, C library calls alone), so that with
// LUMEO_START_MARKS set it prints the marks it shares with the program
// (bench/start_marks.sh).

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/start_marks.h"

namespace {

using lumeo::StartMark;

// Marks the end of the window's first paint.
class FirstPaintMark : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !marked_) {
            marked_ = true;
            QTimer::singleShot(0, [] { StartMark("first paint done"); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool marked_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    StartMark("main");
    QApplication application(argc, argv);
    StartMark("toolkit ready");
    QApplication::setApplicationName(QStringLiteral("BareQtClock"));

    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    window.setFixedSize(400, 288);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    window.move(area.right() + 1 - window.width(), area.bottom() + 1 - window.height());

    // The same faces, in the same order, as the program's panel text.
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSize(15);
    // Laid out as any clock window is, so that the face is loaded and the text
    // measured before the window maps, as the program does for its panel.
    auto* label = new QLabel;
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);

    const auto tick = [label] {
        label->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy年M月d日 HH:mm:ss")));
    };
    tick();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, label, tick);
    timer.start(1000);

    FirstPaintMark firstPaint;
    window.installEventFilter(&firstPaint);
    StartMark("main window built");
    window.show();
    StartMark("main window shown");
    return QApplication::exec();
}
