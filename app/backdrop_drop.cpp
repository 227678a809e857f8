#include "app/backdrop_drop.h"

#include <QDropEvent>
#include <QMimeData>

#include "app/dropped_picture_rule.h"
#include "platform/animation_box.h"
#include "platform/animation_object.h"
#include "platform/picture_file.h"
#include "resources/pictures.h"
#include "store/store.h"
#include "views/cover_geometry.h"

namespace lumeo {
namespace {

constexpr QPoint kWarningPlace{60, 100};

// The picture in the file, no larger than the panel it covers, or a null image
// when its contents are no picture (whatever its name says), it is no regular
// file, or it is too large to decode.
QImage DecodedBackdrop(const QString& path, QSize panel) {
    return ReadPictureFile(path, panel, Qt::KeepAspectRatioByExpanding, &FitsAsBackdrop);
}

// The first dropped file, or an empty text when the drop holds none.
QString DroppedFile(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

}  // namespace

BackdropDrop::BackdropDrop(AnimationBox& wnlbox, const AnimationObject& tqTi, StoreOpener openStore, QObject* parent)
    : QObject(parent), wnlbox_(wnlbox), tqTi_(tqTi), openStore_(std::move(openStore)) {
    wnlbox_.setAcceptDrops(true);
    wnlbox_.installEventFilter(this);
}

bool BackdropDrop::dropFile(const QString& path) {
    if (!HasPictureExtension(path.toStdString())) {
        showWarning();
        return false;
    }
    const QImage picture = DecodedBackdrop(path, QPixmap(QString::fromLatin1(pictures::kCalendarBackground)).size());
    if (picture.isNull() || !saveBackdrop(path)) {
        showWarning();
        return false;
    }
    ShowUserBackdrop(wnlbox_, picture);
    return true;
}

bool BackdropDrop::saveBackdrop(const QString& path) const {
    const std::unique_ptr<Store> store = openStore_();
    store->LimitBusyWaitForUi();  // a busy database fails the drop (the warning shows) rather than freeze the window
    return store->SaveBackdrop(path.toStdString());
}

void BackdropDrop::showWarning() {
    if (wnlbox_.hasObject(warning_)) wnlbox_.removeObject(warning_);
    AnimationObject warning = tqTi_;
    warning.picture = QPixmap(QString::fromLatin1(pictures::kPictureOnlyWarning));
    warning.position = kWarningPlace;
    warning.lifetimeMs = kWarningMs;
    warning_ = wnlbox_.addObject(warning);
}

bool BackdropDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &wnlbox_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            drop->acceptProposedAction();
            dropFile(DroppedFile(*drop->mimeData()));
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace lumeo
