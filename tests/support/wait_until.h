#pragma once
// Runs the event loop until a condition holds, for tests that wait on another
// process or thread; a GoogleTest check of its result fails the test when the
// time runs out (Qt's QTRY macros report to QTest, which GoogleTest never sees).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace lumeo::test_support {

template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace lumeo::test_support
