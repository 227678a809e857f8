#include "app/main_window.h"

#include <QAction>
#include <QApplication>

#include "app/application.h"

namespace lumeo {

MainWindow::MainWindow(Application& application) : QWidget(nullptr, Qt::FramelessWindowHint), application_(application) {
    setObjectName("vomraMain");
    setWindowTitle("Lumeo");
    setFixedSize(400, 288);
    createExitMenu();
}

void MainWindow::createExitMenu() {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* exitAction = new QAction("安全退出", this);
    connect(exitAction, &QAction::triggered, qApp, &QApplication::quit);
    addAction(exitAction);
}

}  // namespace lumeo
