/*
 * Lets the user choose years and event kinds, then a target file, and hands the export to a
 * background runner. IcsExportDialog keeps its year ranges, OK button and missing-holidays note in
 * step with its boxes: every change reruns followChoices. IcsExporter keeps at most one dialog.
 * Accepting it calls exportChosen, which asks for the path through the injected hook, copies the
 * shared state into a job, and on completion logs and reports through the report hook.
 */
#include "app/ics_export_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/calendar_log.h"
#include "app/ics_export.h"
#include "platform/clock.h"

namespace lumeo {
namespace {

// What a window frame takes from the title bar's width: icon, buttons, margins.
constexpr int kTitleFrameRoom = 200;

// The length is passed explicitly, so the view needs no terminating null.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Home is used when the documents location is empty or does not exist yet.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString ChooseIcsFile(QWidget* parent, const QString& suggested) {
    // The suggestion is passed as the start path and again through selectFile below, so the name
    // field comes filled.
    QFileDialog chooser(parent, QStringLiteral("导出日历"), suggested, QStringLiteral("日历文件 (*.ics)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".ics" appended.
    chooser.setDefaultSuffix(QStringLiteral("ics"));
    chooser.selectFile(suggested);
    // Cancelling or an empty selection gives an empty string, which exportChosen reads as a stop.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
    return chooser.selectedFiles().constFirst();
}

IcsExportDialog::IcsExportDialog(int thisYear, const HolidayCalendar& holidays, QWidget* parent, bool remindersKept)
    : QDialog(parent),
      holidays_(holidays),
      firstYear_(new QSpinBox(this)),
      lastYear_(new QSpinBox(this)),
      missingNote_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("icsExportDialog"));
    setWindowTitle(QStringLiteral("导出日历"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("起始年份"), firstYear_);
    form->addRow(QStringLiteral("结束年份"), lastYear_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    ExportKinds defaults = DefaultExportKinds();
    // The reminders kind is checked by default only when reminders are kept.
    if (remindersKept) defaults.set(static_cast<std::size_t>(ExportKind::kReminders));
    // Box index i is the ExportKind value i; kinds() and kindBox rely on this.
    for (std::size_t i = 0; i < kExportKindCount; ++i) {
        const auto kind = static_cast<ExportKind>(i);
        auto* box = new QCheckBox(Text(ExportKindLabel(kind)), this);
        box->setChecked(Has(defaults, kind));
        connect(box, &QCheckBox::toggled, this, &IcsExportDialog::followChoices);
        layout->addWidget(box);
        kindBoxes_[i] = box;
    }
    missingNote_->setObjectName(QStringLiteral("missingNote"));
    missingNote_->setWordWrap(true);
    layout->addWidget(missingNote_);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("导出…"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    // These are connected before the values are set, so each setValue below reruns followChoices.
    connect(firstYear_, &QSpinBox::valueChanged, this, &IcsExportDialog::followChoices);
    connect(lastYear_, &QSpinBox::valueChanged, this, &IcsExportDialog::followChoices);
    // This runs before the values are set: a QSpinBox starts limited to 0 to 99, so setValue(2025)
    // would otherwise clamp to 99. Once the ranges are set, setValue still clamps a year outside
    // the chosen kinds' span.
    followChoices();
    firstYear_->setValue(thisYear);
    lastYear_->setValue(thisYear + 1);
    // The frame draws the title beside its buttons: leave it room to show whole.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kTitleFrameRoom);
}

YearSpan IcsExportDialog::years() const {
    return {firstYear_->value(), lastYear_->value()};
}

ExportKinds IcsExportDialog::kinds() const {
    ExportKinds kinds;
    // Each kind bit takes the checked state of the box at its index.
    for (std::size_t i = 0; i < kExportKindCount; ++i) kinds.set(i, kindBoxes_[i]->isChecked());
    return kinds;
}

void IcsExportDialog::followChoices() {
    const YearSpan span = ExportYearSpan(kinds());
    firstYear_->setRange(span.first, span.last);
    // The last box's minimum follows the first year, so a first year of 2025 makes 2025 the lowest
    // last year; years() never gives last below first.
    lastYear_->setRange(firstYear_->value(), span.last);
    // OK stays disabled while no kind is checked.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(kinds().any());
    const QString note = QString::fromStdString(MissingHolidaysNote(holidays_, years(), kinds()));
    missingNote_->setText(note);
    // The label is hidden while there is no note, so it takes no room.
    missingNote_->setVisible(!note.isEmpty());
}

IcsExporter::IcsExporter(const AppServices& services, IcsExporterHooks hooks, QObject* parent)
    : QObject(parent), services_(services), hooks_(std::move(hooks)) {}

void IcsExporter::open() {
    // Because of WA_DeleteOnClose, a closed dialog is deleted and the QPointer becomes null, so
    // the next open builds a fresh dialog with the current year and state.
    if (dialog_ == nullptr) {
        const AppState& state = services_.state;
        dialog_ = new IcsExportDialog(SplitDateTime(services_.clock.Now()).year, state.holidays, services_.mainWindow,
                                      !state.reminders.empty());
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        // This is connected once, when the dialog is made.
        connect(dialog_, &QDialog::accepted, this, &IcsExporter::exportChosen);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void IcsExporter::exportChosen() {
    // Years and kinds are read before the save dialog opens.
    const YearSpan years = dialog_->years();
    const ExportKinds kinds = dialog_->kinds();
    const QString path = hooks_.chooseTarget(services_.mainWindow, SuggestedIcsPath(DocumentsFolder(), years));
    // A cancelled save dialog ends here: nothing runs and no tip is shown.
    if (path.isEmpty()) return;
    const AppState& state = services_.state;
    // The job copies holidays and reminders, so the worker never reads the shared state.
    IcsExportJob job{
        path, years, kinds, state.holidays, StampOf(services_.clock), QTimeZone::systemTimeZone(), state.reminders};
    // The job is moved into the worker closure; the completion closure captures this and uses
    // hooks_.
    runner_.Run([job = std::move(job)](const BackgroundRunner::StopFlag&) { return RunIcsExport(job); },
                [this](const IcsExportOutcome& outcome) {
                    if (outcome.written) {
                        qCInfo(lcCalendar).noquote()
                            << "calendar exported to" << outcome.path << "with" << outcome.events << "events";
                    } else if (!outcome.nothingToWrite) {
                        qCWarning(lcCalendar).noquote()
                            << "calendar export to" << outcome.path << "failed:" << outcome.error;
                    }
                    hooks_.report(IcsExportReport(outcome));
                });
}

}  // namespace lumeo
