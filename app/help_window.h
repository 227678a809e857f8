#pragma once
// The help window: the help page shipped with the program (resources/help),
// in a window of its own with the desktop's frame, so that help works without
// a browser or a network.

#include <QWidget>

class QTextBrowser;

namespace lumeo {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    static inline const QString kPage = QStringLiteral(":/help/help.html");

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* page() const { return page_; }

  private:
    QTextBrowser* page_ = nullptr;
};

}  // namespace lumeo
