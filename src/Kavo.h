#pragma once
#include <QObject>

class Game;
class OnlineGameData;
class LobbyData;
class ServiceClient;

// Change notices of the global slots, for whatever binds to them.
class KavoNotices : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void gameChanged();
    void gameConnectionChanged();
    void lobbyConnectionChanged();
    void noSwipeChanged();
    void scaleChanged();
};

// The global state of the app: the running game, the two online connections, the service client,
// the swipe guard and the interface scale. The root view owns the slots; the screens and the
// online objects read them. The running game's decisions go to the game-room connection while
// both are set.
class Kavo
{
public:
    Kavo() = delete;

    // The running game, or null. The slot owns it: a game put in its place is deleted, later if
    // an event loop is running (the old game may still be on the call stack).
    static Game* game();
    static void setGame(Game* g);

    // The game-room connection; non-null means online play. Not owned by the slot.
    static OnlineGameData* game_connection();
    static void setGameConnection(OnlineGameData* c);

    static LobbyData* lobby_connection();
    static void setLobbyConnection(LobbyData* c);

    static ServiceClient* serviceClient();
    static void setServiceClient(ServiceClient* c);

    static bool noSwipe();
    static void setNoSwipe(bool v);

    // The DPI class of a screen DPI, and its interface scale.
    static int dpiClass(double dpi);
    static double scaleForDpi(double dpi);
    // The scale of the screen the game is shown on, from its DPI in device pixels; the root view
    // supplies the DPI source and tells when the screen or its DPI changes.
    static double scale();
    static void setDpiSource(double (*source)());
    static void notifyScaleChanged();

    static KavoNotices* notices();

    // Empties every slot at once (tests, shut-down).
    static void reset();
};
