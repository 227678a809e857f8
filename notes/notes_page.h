#pragma once
// The notes page "便签" of the main window, and the handle of the status
// message of a save (an object of the page's status box).

#include <QWidget>

namespace lumeo {

class NotesPage : public QWidget {
    Q_OBJECT
  public:
    explicit NotesPage(QWidget* parent = nullptr);

    int statusObject() const { return statusObject_; }  // -1 when no status message is shown

  private:
    int statusObject_ = -1;
};

}  // namespace lumeo
