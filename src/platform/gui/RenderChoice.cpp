/*
 * Picks the Qt Quick backend at start and hands it to QQuickWindow. The request is read from the
 * arguments or the environment and reduced to one of three names. The decision itself takes its
 * inputs as parameters, including the function that probes OpenGL, so it can run without a
 * display. The start routine gathers the real inputs, applies the result and logs it with its
 * reason.
 */
#include "platform/gui/RenderChoice.h"

#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

Q_LOGGING_CATEGORY(lcRender, "torvane.render", QtInfoMsg)

namespace {

const QString kAuto = QStringLiteral("auto");
const QString kOpenGl = QStringLiteral("opengl");
const QString kSoftware = QStringLiteral("software");

// Ignores case and outer spaces: " OpenGL " gives "opengl", while "vulkan" or an empty text gives
// "auto".
QString known(QString name)
{
    name = name.trimmed().toLower();
    return name == kOpenGl || name == kSoftware ? name : kAuto;
}

} // namespace

QString RenderChoice::asked(const QStringList& arguments, const QByteArray& environment)
{
    const QString option = QStringLiteral("--renderer");
    // Argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // The first option with a value ends the search, even if its name is unknown: "--renderer
        // foo" gives "auto" and the environment is not read. A bare "--renderer" at the very end
        // has no value, so the environment decides.
        if (a == option && i + 1 < arguments.size())
            return known(arguments.at(i + 1));
        if (a.startsWith(option + QLatin1Char('=')))
            return known(a.mid(option.size() + 1));
    }
    return known(QString::fromLocal8Bit(environment));
}

bool RenderChoice::isSoftwareRasteriser(const QString& renderer)
{
    // Mesa's rasterisers, Google's, and what Windows offers without a driver.
    static const char* const kSoftwareNames[] = {"llvmpipe",
                                                 "softpipe",
                                                 "swrast",
                                                 "software rasterizer",
                                                 "swiftshader",
                                                 "gdi generic",
                                                 "microsoft basic render"};
    const QString r = renderer.toLower();
    // A part of the name is enough, since drivers add details: "llvmpipe (LLVM, 256 bits)" matches
    // "llvmpipe". The table must stay in lower case, as the name is lowered before the search.
    for (const char* n : kSoftwareNames)
        if (r.contains(QLatin1String(n)))
            return true;
    return false;
}

RenderChoice::Choice RenderChoice::decide(const QString& asked, bool qtBackendSet,
                                          const std::function<QString()>& openGlRenderer)
{
    // The order is the precedence: the player's request to the game beats Qt's own variables, and
    // both beat the probe.
    if (asked == kSoftware)
        return {Backend::Software, false, QStringLiteral("asked for")};
    if (asked == kOpenGl)
        return {Backend::OpenGl, true, QStringLiteral("asked for")};
    if (qtBackendSet)
        return {Backend::LeftToQt, false,
                QStringLiteral("QT_QUICK_BACKEND or QSG_RHI_BACKEND is set")};
    // The probe is called only once nothing else has decided, as making a context takes time. A
    // missing function counts as no context.
    const QString renderer = openGlRenderer ? openGlRenderer() : QString();
    if (renderer.isEmpty())
        return {Backend::Software, false, QStringLiteral("no OpenGL context")};
    if (isSoftwareRasteriser(renderer))
        return {Backend::Software, false,
                QStringLiteral("OpenGL is a software rasteriser (%1)").arg(renderer)};
    return {Backend::OpenGl, true, QStringLiteral("OpenGL on %1").arg(renderer)};
}

// Needs a running QGuiApplication, which Qt requires for contexts and offscreen surfaces.
QString RenderChoice::probeOpenGl()
{
    QOpenGLContext context;
    if (!context.create())
        return QString();
    QOffscreenSurface surface;
    // The format the context really got, so that the two are compatible when it is made current.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QString();
    // The driver owns this string, so it is copied while the context is still current; null
    // becomes an empty name.
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    // A context that answers no name is as good as none.
    return renderer.isEmpty() ? QStringLiteral("unnamed") : renderer;
}

QString RenderChoice::name(Backend backend)
{
    switch (backend) {
    case Backend::OpenGl:
        return kOpenGl;
    case Backend::Software:
        return kSoftware;
    case Backend::LeftToQt:
        break;
    }
    return QStringLiteral("qt-default");
}

RenderChoice::Choice RenderChoice::applyAtStart(const QStringList& arguments)
{
    // Being set is what counts, so a variable set to an empty value also leaves the choice to Qt.
    const bool qtBackendSet = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
                              qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // Every phone draws on a GPU; the probe would only delay the start.
    const auto renderer = [] { return QStringLiteral("the phone's GPU"); };
#else
    const auto renderer = &RenderChoice::probeOpenGl;
#endif
    Choice choice = decide(asked(arguments, qgetenv("TORVANE_RENDERER")), qtBackendSet, renderer);
    // Qt heeds this only before the first window's scene graph is set up. LeftToQt takes neither
    // branch, so Qt's own selection stands.
    if (choice.backend == Backend::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else if (choice.backend == Backend::OpenGl)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qCInfo(lcRender, "renderer: %s (%s)%s", qPrintable(name(choice.backend)),
           qPrintable(choice.reason),
           choice.pacedOpenGl ? ", frames paced if the swap does not wait" : "");
    return choice;
}
