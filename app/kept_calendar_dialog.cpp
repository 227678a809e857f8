/*
 * Lets the user turn the kept calendar file on or off and set its path. The check box decides
 * whether the path counts. followChoices keeps the path box enabled only while the box is checked,
 * and keeps 确定 enabled unless a checked box has a blank path. KeptCalendarCommand keeps at most
 * one dialog alive and raises it again when asked. When the dialog is accepted, takeChoice reads
 * target(), writes it to the ini file and hands it to the keeper, whose first update is then
 * reported through the tip.
 */
#include "app/kept_calendar_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/calendar_options.h"
#include "app/ics_export_dialog.h"
#include "app/kept_calendar_keeper.h"

namespace lumeo {
namespace {

constexpr int kPathChars = 40;  // the path box shows a usual path whole

}  // namespace

// The path box starts with `current` when one is kept, otherwise with `suggested`; the check box
// starts checked only when `current` is non-empty.
KeptCalendarDialog::KeptCalendarDialog(const QString& current, const QString& suggested, ChooseCalendarFile chooseFile,
                                       QWidget* parent)
    : QDialog(parent),
      chooseFile_(std::move(chooseFile)),
      keep_(new QCheckBox(QStringLiteral("自动更新此日历文件"), this)),
      path_(new QLineEdit(current.isEmpty() ? suggested : current, this)),
      choose_(new QPushButton(QStringLiteral("选择…"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("keptCalendarDialog"));
    setWindowTitle(QStringLiteral("自动更新日历文件"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(QStringLiteral("今年和明年的节气、传统节日与放假调休写在一个日历文件里，"
                                            "新年到来、holidays.txt 改动或程序更新后自动重写。"
                                            "在日历程序中订阅这个文件，变化（包括删除）会自动出现。"),
                             this);
    about->setWordWrap(true);
    layout->addWidget(about);
    layout->addWidget(keep_);
    auto* pathRow = new QHBoxLayout;
    // About 40 average characters wide, so the stretch factor below only ever widens the box
    // beyond this.
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * kPathChars);
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(choose_);
    layout->addLayout(pathRow);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons_);
    // Set before the signals are connected, so the final followChoices call sets the first enabled
    // states.
    keep_->setChecked(!current.isEmpty());
    connect(keep_, &QCheckBox::toggled, this, &KeptCalendarDialog::followChoices);
    connect(path_, &QLineEdit::textChanged, this, &KeptCalendarDialog::followChoices);
    // An empty answer means the save dialog was cancelled, and the path and box stay as they were.
    // A chosen file also checks the box, and its toggled signal then enables the path box.
    connect(choose_, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseFile_(this, path_->text());
        if (chosen.isEmpty()) return;
        path_->setText(chosen);
        keep_->setChecked(true);
    });
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    followChoices();
}

QString KeptCalendarDialog::target() const {
    // Trimmed, so "  a.ics " yields "a.ics". An unchecked box yields empty even when the path box
    // still holds text.
    return keep_->isChecked() ? path_->text().trimmed() : QString();
}

void KeptCalendarDialog::followChoices() {
    path_->setEnabled(keep_->isChecked());
    // 确定 stays enabled while unchecked, since that choice turns the file off. Checked with only
    // spaces in the path, the trimmed text is empty and 确定 is disabled.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!keep_->isChecked() || !path_->text().trimmed().isEmpty());
}

KeptCalendarCommand::KeptCalendarCommand(KeptCalendarCommandContext context, QWidget& window)
    : QObject(&window), context_(std::move(context)), window_(window) {}

void KeptCalendarCommand::open() {
    // dialog_ is a QPointer, so it reads null once the delete-on-close dialog is gone. The next
    // open then builds a fresh dialog from the keeper's current target.
    if (dialog_ == nullptr) {
        const QString suggested = QDir(DocumentsFolder()).filePath(QStringLiteral("Lumeo-农历.ics"));
        dialog_ = new KeptCalendarDialog(context_.keeper.target(), suggested, context_.chooseFile, &window_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog_, &QDialog::accepted, this, &KeptCalendarCommand::takeChoice);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void KeptCalendarCommand::takeChoice() {
    // An empty target means the user turned the kept file off.
    const QString target = dialog_->target();
    // A failed save still applies the choice for this session; only the next start forgets it.
    if (!SaveKeptIcsFile(context_.iniPath, target)) {
        context_.report(QStringLiteral("无法保存设置到 lumeo.ini，下次启动时不会自动更新"));
    }
    if (target.isEmpty()) {
        // An empty target stops the keeper's timer and watches and drops any pending report.
        context_.keeper.setTarget({}, nullptr);
        context_.report(QStringLiteral("已停止自动更新日历文件"));
        return;
    }
    // The lambda holds its own copy of the report function, and the keeper calls it once with the
    // first update's outcome.
    context_.keeper.setTarget(target, [report = context_.report](const KeptCalendarOutcome& outcome) {
        report(KeptCalendarReport(outcome));
    });
}

}  // namespace lumeo
