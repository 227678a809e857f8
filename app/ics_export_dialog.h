#pragma once
// "导出日历 (.ics)…": a small dialog for the years and the kinds of events,
// then the save dialog; the file is composed and written off the UI thread
// and the outcome reported in a tip.

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

#include "calendar/calendar_export.h"
#include "platform/background_runner.h"
#include "state/app_services.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace lumeo {

class Clock;

class IcsExportDialog : public QDialog {
    Q_OBJECT
  public:
    // Starts with `thisYear` and the next one, and the default kinds (with the
    // reminders when some are kept); names the chosen years that `holidays` has
    // no data for while 休 or 班 is chosen.
    IcsExportDialog(int thisYear, const HolidayCalendar& holidays, QWidget* parent, bool remindersKept = false);

    YearSpan years() const;
    ExportKinds kinds() const;
    QSpinBox* firstYearBox() const { return firstYear_; }
    QSpinBox* lastYearBox() const { return lastYear_; }
    QCheckBox* kindBox(ExportKind kind) const { return kindBoxes_[static_cast<std::size_t>(kind)]; }
    QDialogButtonBox* buttons() const { return buttons_; }
    QLabel* missingNote() const { return missingNote_; }

  private:
    // Year limits of the chosen kinds, the note on missing holiday data; no
    // export without a kind.
    void followChoices();

    const HolidayCalendar& holidays_;
    QSpinBox* firstYear_;
    QSpinBox* lastYear_;
    QLabel* missingNote_;
    std::array<QCheckBox*, kExportKindCount> kindBoxes_{};
    QDialogButtonBox* buttons_;
};

// How the exporter asks for the file and says how the export went.
struct IcsExporterHooks {
    std::function<QString(QWidget* parent, const QString& suggested)> chooseTarget;
    std::function<void(const QString& text)> report;  // the tip
};

// The documents folder, or home where there is none yet: where files go first.
QString DocumentsFolder();

// The save dialog of the system, for .ics files.
QString ChooseIcsFile(QWidget* parent, const QString& suggested);

class IcsExporter : public QObject {
    Q_OBJECT
  public:
    // Exports the shared state's marked days and kept reminders; the dialogs
    // open over the services' main window.
    IcsExporter(const AppServices& services, IcsExporterHooks hooks, QObject* parent = nullptr);

    // Opens the dialog (or raises the open one).
    void open();
    IcsExportDialog* dialog() const { return dialog_; }
    bool busy() const { return runner_.Busy(); }

  private:
    void exportChosen();

    AppServices services_;
    IcsExporterHooks hooks_;
    QPointer<IcsExportDialog> dialog_;
    BackgroundRunner runner_;
};

}  // namespace lumeo
