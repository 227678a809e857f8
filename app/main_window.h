#pragma once

#include <QWidget>

namespace lumeo {

class Application;

// The main window "vomraMain": a 400 x 288 borderless panel.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Application& application);

private:
    void createExitMenu();

    Application& application_;
};

}  // namespace lumeo
