#pragma once
// Keeps what one logging category writes while it lives, every level of it
// turned on, so that a test can check what was logged; other categories go on
// to the handler before.

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace lumeo::test_support {

class LogCapture {
  public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    // Q_LOGGING_CATEGORY hands out its category as const; its levels are turned on all the same.
    explicit LogCapture(const QLoggingCategory& category) : category_(const_cast<QLoggingCategory&>(category)) {
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg}) {
            before_.push_back(category_.isEnabled(type));
            category_.setEnabled(type, true);
        }
        current_ = this;
        previous_ = qInstallMessageHandler(&LogCapture::Handle);
    }

    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        int at = 0;
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg}) category_.setEnabled(type, before_[at++]);
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }

    // Whether a line of `type` holds `part`.
    bool Holds(QtMsgType type, const QString& part) const {
        for (const Line& line : lines_)
            if (line.type == type && line.text.contains(part)) return true;
        return false;
    }

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (current_ != nullptr && context.category != nullptr &&
            QLatin1String(context.category) == QLatin1String(current_->category_.categoryName())) {
            current_->lines_.push_back({type, text});
            return;
        }
        if (previous_ != nullptr) previous_(type, context, text);
    }

    static inline LogCapture* current_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    QLoggingCategory& category_;
    std::vector<bool> before_;
    std::vector<Line> lines_;
};

}  // namespace lumeo::test_support
