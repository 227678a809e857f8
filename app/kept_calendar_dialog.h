#pragma once
// "自动更新日历文件…": the dialog that turns the kept calendar file on or off
// and names its path, and the command that opens it and hands the choice to
// the keeper and to data/lumeo.ini.

#include <QDialog>
#include <QPointer>
#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

namespace lumeo {

class KeptCalendarKeeper;

// The save dialog: gets a suggested path, answers the chosen one or empty.
using ChooseCalendarFile = std::function<QString(QWidget* parent, const QString& suggested)>;

class KeptCalendarDialog : public QDialog {
    Q_OBJECT
  public:
    // `current` empty: off, with `suggested` as the path to offer.
    KeptCalendarDialog(const QString& current, const QString& suggested, ChooseCalendarFile chooseFile,
                       QWidget* parent);

    // The file to keep; empty when kept no longer.
    QString target() const;
    QCheckBox* keepBox() const { return keep_; }
    QLineEdit* pathEdit() const { return path_; }
    QPushButton* chooseButton() const { return choose_; }
    QDialogButtonBox* buttons() const { return buttons_; }

  private:
    void followChoices();  // the path counts only while kept; no "确定" without one

    ChooseCalendarFile chooseFile_;
    QCheckBox* keep_;
    QLineEdit* path_;
    QPushButton* choose_;
    QDialogButtonBox* buttons_;
};

struct KeptCalendarCommandContext {
    KeptCalendarKeeper& keeper;
    QString iniPath;  // data/lumeo.ini, where the choice is kept
    ChooseCalendarFile chooseFile;
    std::function<void(const QString& text)> report;  // the tip
};

class KeptCalendarCommand : public QObject {
    Q_OBJECT
  public:
    KeptCalendarCommand(KeptCalendarCommandContext context, QWidget& window);

    // Opens the dialog (or raises the open one).
    void open();
    KeptCalendarDialog* dialog() const { return dialog_; }

  private:
    void takeChoice();

    KeptCalendarCommandContext context_;
    QWidget& window_;
    QPointer<KeptCalendarDialog> dialog_;
};

}  // namespace lumeo
