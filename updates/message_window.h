#pragma once
// The message window "vomraXiaoXi": shows the update notice or the news lines
// of the update record in the hypertext box `xxinfobox`. Its close button
// `closexxButton` moves from the notice to the news (after a random pause,
// timed by `islookTime`) and from the news to the end, remembering the batch.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/shell_services.h"
#include "store/store_opener.h"
#include "updates/update_record.h"

class QTextBrowser;
class QTimer;

namespace lumeo {

class PictureButton;

// Seconds between the notice's close and the news: a whole number from 3 to 30.
using PauseSource = std::function<int()>;
int RandomNewsPause();

class MessageWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCloseButtonTag = 70;

    // Creation: the notice when one waits in `record`, else the news. Links
    // open through `desktop`; `openStore` gives an opened store of its own.
    MessageWindow(UpdateRecord& record, StoreOpener openStore, const Desktop& desktop,
                  PauseSource pause);

    // The close button: from the notice to the waiting news (hidden until
    // islookTime ticks) or to the end; from the news to the end, with the
    // batch remembered. The window destroys itself at the end.
    void closeMessage();
    void islookTick();  // shows the window again, now with the news

    bool showsNews() const { return showsNews_; }
    QTextBrowser* xxinfobox() const { return xxinfobox_; }
    PictureButton* closexxButton() const { return closexxButton_; }
    QTimer* islookTime() const { return islookTime_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createInfoBox();
    void createCloseButton();
    void showNotice();
    void showNews();
    void destroyWindow();

    UpdateRecord& record_;
    StoreOpener openStore_;
    const Desktop& desktop_;
    PauseSource pause_;
    QImage background_;
    bool showsNews_ = false;
    QTextBrowser* xxinfobox_ = nullptr;
    PictureButton* closexxButton_ = nullptr;
    QTimer* islookTime_ = nullptr;
};

}  // namespace lumeo
