#include "platform/after_first_paint.h"

#include <QEvent>
#include <QTimer>

namespace lumeo {
namespace {

// Watches the window's events until its first paint, then hands the work to
// the event loop (so that the paint ends first) and removes itself.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && work_) {
            QTimer::singleShot(0, &window_, std::move(work_));
            work_ = nullptr;
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}

}  // namespace lumeo
