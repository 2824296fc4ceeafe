// The views' tests: Qt Quick Test on the offscreen platform, with the game's fonts, a silent sound
// system, and a folder for the screenshots each test saves. Every test file starts as a fresh
// install (an empty store folder, no language chosen, empty global slots), also when all files
// run in one process.
#include "FakeAudio.h"
#include "Kavo.h"
#include "UIcontrols/LangChanger.h"
#include "UIcontrols/SoundBtn.h"
#include "platform/gui/LocalStore.h"
#include "utils/Str.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(TorvanePlugin)

namespace {
QQmlEngine* g_engine = nullptr;
void retranslate()
{
    if (g_engine)
        g_engine->retranslate();
}
} // namespace

class Setup : public QObject
{
    Q_OBJECT

public:
    ~Setup() override
    {
        LangChanger::setRetranslate(nullptr);
        SoundBtn::setAudio(nullptr);
        Kavo::reset();
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        m_audio = std::make_unique<FakeAudio>();
        for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                              ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
        SoundBtn::setAudio(m_audio.get());
        LangChanger::setRetranslate(&retranslate);
        QDir().mkpath(QStringLiteral(TORVANE_SCREENSHOT_DIR));
    }

    // Called once for every test file, before it is loaded.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Kavo::reset();
        SoundBtn::reset();
        m_store = std::make_unique<QTemporaryDir>();
        LocalStore::setRootDir(m_store->path());
        Str::setLocaleChain({QStringLiteral("en_US")});
        LangChanger::setStateLang(QStringLiteral("not_selected"));
        g_engine = engine;
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDir"),
                                                  QStringLiteral(TORVANE_SCREENSHOT_DIR));
    }

private:
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<FakeAudio> m_audio;
};

QUICK_TEST_MAIN_WITH_SETUP(torvane, Setup)

#include "main.moc"
