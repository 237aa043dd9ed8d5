#include "ui/look.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // What Qt has to say about the missing screen, and about failures that the tests provoke, is noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        for (const char* noise : {"This plugin does not", "QStandardPaths", "QODBC"})
            if (text.startsWith(noise)) return;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    testing::InitGoogleMock(&argc, argv);

    // The windows are real, but on no screen unless a test run asks for one.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("FICHERO_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    fichero::applyLook(application);
    return RUN_ALL_TESTS();
}
