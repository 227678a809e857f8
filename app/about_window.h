#pragma once
// The about window "vomraAbout": the program's mark, up to three links to the
// maker's pages on the web (a link whose address is empty is not shown), the
// developer line and, with the public forecast API, the weather data's source
// and licence. It opens beside the main window and closes at a click anywhere
// outside it, or with its close button.

#include <QImage>
#include <QWidget>

#include "platform/shaped_window.h"
#include "platform/shell_services.h"

class QLabel;

namespace lumeo {

struct Addresses;
class PictureButton;

class AboutWindow : public OutlinedWindow {
    Q_OBJECT
  public:
    static constexpr int kCloseTag = 115;

    // The links open through `desktop`, and only when they are web addresses.
    AboutWindow(const Addresses& addresses, Desktop desktop, QWidget* parent = nullptr);

    QLabel* mywebLink() const { return mywebLink_; }
    QLabel* qqLink() const { return qqLink_; }
    QLabel* sinaLink() const { return sinaLink_; }
    QLabel* developerLine() const { return developerLine_; }  // 标签1
    // Names the weather data's source and licence; null unless the weather
    // comes from the public forecast API.
    QLabel* weatherSourceLine() const { return weatherSourceLine_; }
    QLabel* noLinksLine() const { return noLinksLine_; }      // shown when no address is set
    PictureButton* closeabButton() const { return closeabButton_; }

    void closeWindow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* createLink(const char* name, const QString& caption, const QString& address);
    void openLink(QLabel& link, const QString& address);
    void createDeveloperLine();
    void createWeatherSourceLine();
    void createCloseButton();

    Desktop desktop_;
    QLabel* mywebLink_ = nullptr;
    QLabel* qqLink_ = nullptr;
    QLabel* sinaLink_ = nullptr;
    QLabel* developerLine_ = nullptr;
    QLabel* weatherSourceLine_ = nullptr;
    QLabel* noLinksLine_ = nullptr;
    PictureButton* closeabButton_ = nullptr;
    int shownLinks_ = 0;
};

}  // namespace lumeo
