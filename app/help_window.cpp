#include "app/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/song_font.h"

namespace lumeo {
namespace {

constexpr QSize kSize(600, 560);

QString PageText() {
    QFile file(HelpWindow::kPage);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Lumeo 使用帮助"));
    setAttribute(Qt::WA_DeleteOnClose);
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("helpPage"));
    page_->setFont(SongFont(10));
    page_->setOpenExternalLinks(false);  // the page links only to its own sections
    page_->setHtml(PageText());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(kSize);
    // Centred on the screen's free area, also where no window manager places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(kSize.width() / 2, kSize.height() / 2));
    }
}

}  // namespace lumeo
