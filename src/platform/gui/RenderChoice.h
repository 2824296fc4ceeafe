#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Which Qt Quick backend draws the game, chosen once at start before the window is made. A GPU
// draws through OpenGL, with its frames paced where the swap does not wait for the display. A
// software rasteriser behind OpenGL redraws the whole window for every frame, which costs cores
// for a turning radar; the software adaptation redraws only what moved, so it draws there, as it
// does where there is no OpenGL at all.
class RenderChoice
{
public:
    enum class Backend
    {
        OpenGl,
        Software,
        // Qt's own choice, for a player who set QT_QUICK_BACKEND or QSG_RHI_BACKEND himself.
        LeftToQt
    };

    struct Choice
    {
        Backend backend = Backend::OpenGl;
        // Frames are paced when the swap turns out not to wait for the display.
        bool pacedOpenGl = false;
        QString reason;
    };

    // What the player asked for: "--renderer NAME" on the command line, else TORVANE_RENDERER;
    // "auto" or nothing leaves it to the probe. An unknown name counts as "auto".
    static QString asked(const QStringList& arguments, const QByteArray& environment);

    // The choice for what was asked, where the OpenGL renderer's name (empty when no OpenGL
    // context can be made) is read only when the choice needs it, and qtBackendSet says the
    // player has set Qt's own backend variables.
    static Choice decide(const QString& asked, bool qtBackendSet,
                         const std::function<QString()>& openGlRenderer);

    // Whether an OpenGL renderer's name is that of a rasteriser on the CPU.
    static bool isSoftwareRasteriser(const QString& renderer);

    // The name of the OpenGL renderer of a throwaway context, empty when none can be made.
    static QString probeOpenGl();

    // Decides from the arguments and the environment, logs the choice once and sets it up for
    // the window about to be made.
    static Choice applyAtStart(const QStringList& arguments);

    // Short names for the log and the measuring script.
    static QString name(Backend backend);
};
