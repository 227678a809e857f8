// GoogleTest entry point for tests that create widgets: one QApplication for
// the whole run, on the offscreen platform unless told otherwise, and Qt's
// test mode so that no test touches the user's own files. Test programs live
// apart from the program's folder: they name the network module built beside
// it, unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qEnvironmentVariableIsEmpty("LUMEO_HTTP_MODULE")) qputenv("LUMEO_HTTP_MODULE", LUMEO_HTTP_MODULE_BUILT);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
