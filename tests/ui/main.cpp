// The interface's controller tests: a GUI application on the offscreen platform, the interface
// module linked in, the stores in a scratch folder and no sound device.
#include "platform/gui/LocalStore.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(TorvanePlugin)

int main(int argc, char** argv)
{
    // Offscreen unless a display is asked for (the screenshots are also taken under Xvfb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
