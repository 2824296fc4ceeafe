// The root application: embeds the fonts, settles the language, builds the long-lived services
// (store, sound, ads) and shows the root view in a window.
#include "Kavo.h"
#include "KavoView.h"
#include "Settings.h"
#include "UIcontrols/LangChanger.h"
#include "UIcontrols/SoundBtn.h"
#include "UIcontrols/Stage.h"
#include "net/OnlineSession.h"
#include "platform/ServiceAddress.h"
#include "platform/ServiceClient.h"
#include "platform/gui/AdsCalls.h"
#include "platform/gui/DesktopAds.h"
#include "platform/gui/FramePacer.h"
#include "platform/gui/LocalStore.h"
#include "platform/gui/QtAudio.h"
#include "platform/gui/RenderChoice.h"
#include "platform/ws/WebSocketTransport.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TorvanePlugin)

Q_LOGGING_CATEGORY(lcStartup, "torvane.startup", QtWarningMsg)

namespace {

QQmlEngine* g_engine = nullptr;
QWindow* g_window = nullptr;

QScreen* gameScreen()
{
    return g_window && g_window->screen() ? g_window->screen() : QGuiApplication::primaryScreen();
}

// The screen's DPI in its own pixels. Qt reports the physical DPI in device-independent pixels,
// which it has already scaled by the device pixel ratio.
double screenDpi()
{
    const QScreen* s = gameScreen();
    return s ? s->physicalDotsPerInch() * s->devicePixelRatio() : 160.0;
}

// The scale follows the window to another screen and a screen whose DPI changes.
void followScreen(QWindow* window)
{
    g_window = window;
    auto watch = [](QScreen* screen) {
        if (screen)
            QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, screen,
                             &Kavo::notifyScaleChanged);
        Kavo::notifyScaleChanged();
    };
    QObject::connect(window, &QWindow::screenChanged, window, watch);
    watch(window->screen());
}

void retranslate()
{
    if (g_engine)
        g_engine->retranslate();
}

} // namespace

int main(int argc, char* argv[])
{
    Settings::startClock();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Torvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Torvane"));

    // A window can keep its preferences and saved games in a folder of its own, so two windows
    // on one machine can play online against each other as two players.
    QCommandLineParser args;
    args.addHelpOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral(
            "Keep the preferences and saved games in <dir> instead of the usual folder."),
        QStringLiteral("dir"));
    args.addOption(dataDir);
    const QCommandLineOption service(QStringLiteral("service"),
                                     QStringLiteral("Play online through the room service at "
                                                    "<address> (ws://HOST:PORT)."),
                                     QStringLiteral("address"));
    args.addOption(service);
    const QCommandLineOption renderer(
        QStringLiteral("renderer"),
        QStringLiteral("Draw with <name>: opengl, software or auto (the default: software "
                       "where OpenGL runs on the CPU or is missing)."),
        QStringLiteral("name"));
    args.addOption(renderer);
    args.process(app);
    if (args.isSet(dataDir)) {
        const QString dir = QDir(args.value(dataDir)).absolutePath();
        if (!QDir().mkpath(dir)) {
            qCritical("cannot make the data folder %s", qPrintable(dir));
            return 1;
        }
        LocalStore::setRootDir(dir);
    }

    for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                          ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));

    // Where online play finds the room service: --service ws://HOST:PORT, else TORVANE_SERVICE,
    // else the local service that scripts/run starts.
    const QUrl serviceAddress =
        ServiceAddress::resolve(QGuiApplication::arguments(), qgetenv("TORVANE_SERVICE"));
    qCDebug(lcStartup, "room service at %s", qPrintable(serviceAddress.toString()));
    // One client for the app's life; it opens its link at the first sign-in.
    ServiceClient serviceClient(std::make_unique<WebSocketTransport>(serviceAddress));
    Kavo::setServiceClient(&serviceClient);
    // The online session, from the lobby to the end of a game, over that client.
    OnlineSession session(&serviceClient, &Settings::onlinePrefs());
    OnlineSession::setCurrent(&session);

    Kavo::setDpiSource(&screenDpi);
    QtAudio audio(QUrl(QStringLiteral("qrc:/sounds/turn.wav")));
    SoundBtn::setAudio(&audio);
    DesktopAds ads;
    KavoView::setAds(&ads);
    AdsCalls::setAds(&ads);

    // The language is settled before the first text is shown.
    LangChanger::settle(LangChanger::deviceLanguage());

    // Settled before the window is made, which fixes its backend.
    const RenderChoice::Choice drawing = RenderChoice::applyAtStart(QGuiApplication::arguments());
    // On the CPU the never-ending effects step at 30 Hz, half the frames of the display.
    Stage::setEffectInterval(drawing.backend == RenderChoice::Backend::Software ? 33 : 0);

    QQuickView view;
    if (drawing.backend != RenderChoice::Backend::Software)
        new FramePacer(&view);
    followScreen(&view);
    g_engine = view.engine();
    g_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    LangChanger::setRetranslate(&retranslate);
    view.setTitle(QStringLiteral("Torvane"));
    view.setColor(QColor(0x0b, 0x0b, 0x2b));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    view.resize(360, 640); // a phone held upright, on a desktop
#endif
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&view] {
            static bool first = true;
            if (first && KavoView::app() && KavoView::app()->curScreen()) {
                first = false;
                qCDebug(lcStartup, "first menu frame at %lld ms since epoch (%lld ms after main)",
                        QDateTime::currentMSecsSinceEpoch(), Settings::msSinceStart());
            }
        },
        Qt::DirectConnection);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Torvane/Kavo.qml")));
    if (view.status() == QQuickView::Error)
        return 1;
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    view.showFullScreen();
#else
    view.show();
#endif

    const int rc = QGuiApplication::exec();
    g_window = nullptr;
    LangChanger::setRetranslate(nullptr);
    g_engine = nullptr;
    SoundBtn::setAudio(nullptr);
    KavoView::setAds(nullptr);
    AdsCalls::setAds(nullptr);
    OnlineSession::end();
    OnlineSession::setCurrent(nullptr);
    Kavo::reset();
    return rc;
}
