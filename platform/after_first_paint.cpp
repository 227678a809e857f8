#include "platform/after_first_paint.h"

#include <QEvent>
#include <QTimer>

namespace lumeo {
namespace {

// Watches the window's events until its first paint, then hands the work to
// the event loop (so that the paint ends first) and removes itself. The
// deadline hands it on the same way.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget& window, std::function<void()> work, std::chrono::milliseconds latest)
        : QObject(&window), window_(window), work_(std::move(work)) {
        window.installEventFilter(this);
        QTimer::singleShot(latest, this, [this] { handOn(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) handOn();
        return false;
    }

  private:
    void handOn() {
        if (!work_) return;
        QTimer::singleShot(0, &window_, std::move(work_));
        work_ = nullptr;
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work, std::chrono::milliseconds latest) {
    new FirstPaintWatch(window, std::move(work), latest);
}

}  // namespace lumeo
