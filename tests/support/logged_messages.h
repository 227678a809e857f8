#pragma once
// The messages Qt's logging receives while one of these lives, with their
// kind and category, for tests that check that a failure is logged. It puts
// the message handler it replaced back when it goes; messages from any thread
// are kept.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <mutex>

namespace lumeo::test_support {

class LoggedMessages {
  public:
    LoggedMessages() {
        const std::lock_guard lock(mutex_);
        current_ = this;
        previous_ = qInstallMessageHandler(&Keep);
    }
    ~LoggedMessages() {
        qInstallMessageHandler(previous_);
        const std::lock_guard lock(mutex_);
        current_ = nullptr;
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    // The texts of the messages of `type` in `category`, in the order they came.
    QList<QString> Texts(QtMsgType type, const char* category) const {
        const std::lock_guard lock(mutex_);
        QList<QString> texts;
        for (const Message& message : messages_) {
            if (message.type == type && message.category == QLatin1StringView(category)) texts.append(message.text);
        }
        return texts;
    }

    // Whether one message of `type` in `category` holds every one of `parts`.
    bool Has(QtMsgType type, const char* category, std::initializer_list<QString> parts) const {
        for (const QString& text : Texts(type, category)) {
            bool all = true;
            for (const QString& part : parts) all = all && text.contains(part);
            if (all) return true;
        }
        return false;
    }

    // Every message, one a line ("category kind: text"), for a failing check to show.
    QString Dump() const {
        const std::lock_guard lock(mutex_);
        QString lines;
        for (const Message& message : messages_) {
            lines += QStringLiteral("%1 %2: %3\n").arg(message.category).arg(message.type).arg(message.text);
        }
        return lines;
    }

  private:
    struct Message {
        QtMsgType type;
        QString category;
        QString text;
    };

    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const std::lock_guard lock(mutex_);
        if (current_ == nullptr) return;
        current_->messages_.append({type, QString::fromLatin1(context.category), text});
    }

    static inline std::mutex mutex_;
    static inline LoggedMessages* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    QList<Message> messages_;
};

}  // namespace lumeo::test_support
