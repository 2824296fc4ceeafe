// The interface's controller tests: a GUI application on the offscreen platform, the interface
// module linked in, the stores in a scratch folder and no sound device.
#include "platform/gui/LocalStore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(TorvanePlugin)

namespace {

// One more window of the game for the store test: writes its numbered keys into the store of
// the folder it is given, as fast as it can, and ends.
int storeWriter()
{
    LocalStore::setRootDir(qEnvironmentVariable("TORVANE_WRITER_DIR"));
    const QString name = qEnvironmentVariable("TORVANE_WRITER_NAME");
    const int keys = qEnvironmentVariable("TORVANE_WRITER_KEYS").toInt();
    for (int k = 0; k < keys; ++k) {
        LocalStore* store = LocalStore::open(QStringLiteral("Torvane"));
        if (!store || !store->setValue(name + QString::number(k), k)) {
            qCritical("write %d refused", k);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--store-writer") == 0) {
        QCoreApplication app(argc, argv);
        return storeWriter();
    }
    // Offscreen unless a display is asked for (the screenshots are also taken under Xvfb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
