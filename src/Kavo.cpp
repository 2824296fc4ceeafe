/*
 * Keeps the app's shared pointers and settings in one static Slots value and announces changes
 * through one KavoNotices object. Setters that give notice write the slot first, so a listener
 * that reads it back finds the new value. The game and its room connection may be set in either
 * order, because both setters hand the connection to the running game as its decision port.
 */
#include "Kavo.h"

#include "GameLogic/Game.h"
#include "net/OnlineGameData.h"

#include <QCoreApplication>

namespace {

struct Slots
{
    Game* game = nullptr;
    OnlineGameData* gameConnection = nullptr;
    LobbyData* lobbyConnection = nullptr;
    ServiceClient* serviceClient = nullptr;
    bool noSwipe = false;
    double (*dpiSource)() = nullptr;
};

// Built on the first call, so it is ready whichever code asks first, static initialisers included.
Slots& slots_()
{
    static Slots s;
    return s;
}

} // namespace

KavoNotices* Kavo::notices()
{
    static KavoNotices n;
    return &n;
}

Game* Kavo::game()
{
    return slots_().game;
}

void Kavo::setGame(Game* g)
{
    Game* old = slots_().game;
    // Setting the same game again must stop here, or the code below would delete the game the slot
    // still holds.
    if (old == g)
        return;
    slots_().game = g;
    // The running game's decisions go to the game room while there is one.
    if (g)
        g->setDecisionPort(slots_().gameConnection);
    if (old) {
        // A game waiting for deleteLater lives on for a while, so it is first cut off from the
        // connection. Without an application object no event loop would carry out the deferred
        // deletion, hence the plain delete.
        old->setDecisionPort(nullptr);
        if (QCoreApplication::instance())
            old->deleteLater();
        else
            delete old;
    }
    Q_EMIT notices()->gameChanged();
}

OnlineGameData* Kavo::game_connection()
{
    return slots_().gameConnection;
}

void Kavo::setGameConnection(OnlineGameData* c)
{
    slots_().gameConnection = c;
    if (Game* g = slots_().game)
        g->setDecisionPort(c);
    Q_EMIT notices()->gameConnectionChanged();
}

LobbyData* Kavo::lobby_connection()
{
    return slots_().lobbyConnection;
}

void Kavo::setLobbyConnection(LobbyData* c)
{
    slots_().lobbyConnection = c;
    Q_EMIT notices()->lobbyConnectionChanged();
}

ServiceClient* Kavo::serviceClient()
{
    return slots_().serviceClient;
}

void Kavo::setServiceClient(ServiceClient* c)
{
    // Unlike the two connections, the service client changes without a notice.
    slots_().serviceClient = c;
}

bool Kavo::noSwipe()
{
    return slots_().noSwipe;
}

void Kavo::setNoSwipe(bool v)
{
    if (slots_().noSwipe == v)
        return;
    slots_().noSwipe = v;
    Q_EMIT notices()->noSwipeChanged();
}

int Kavo::dpiClass(double d)
{
    // Each bound lies halfway between two classes, and the halfway value goes to the lower one:
    // 200 gives 160, while 201 gives 240.
    if (d <= 140)
        return 120;
    if (d <= 200)
        return 160;
    if (d <= 280)
        return 240;
    if (d <= 400)
        return 320;
    if (d <= 560)
        return 480;
    return 640;
}

double Kavo::scaleForDpi(double dpi)
{
    switch (dpiClass(dpi)) {
    case 240:
        return 1.5;
    case 320:
        return 2;
    case 480:
        return 3;
    case 640:
        return 4;
    default:
        return 1; // class 120 keeps scale 1 as well
    }
}

double Kavo::scale()
{
    const auto source = slots_().dpiSource;
    // Until a source is set, 160 stands in, which gives scale 1.
    return scaleForDpi(source ? source() : 160.0);
}

void Kavo::setDpiSource(double (*source)())
{
    slots_().dpiSource = source;
    notifyScaleChanged();
}

void Kavo::notifyScaleChanged()
{
    Q_EMIT notices()->scaleChanged();
}

void Kavo::reset()
{
    Slots& s = slots_();
    Game* old = s.game;
    // The slots are emptied before the game is deleted, so whatever its destructor runs finds no
    // running game. The deletion is immediate, so the game's own code must not be on the call
    // stack.
    s = Slots{};
    delete old;
    Q_EMIT notices()->gameChanged();
    Q_EMIT notices()->gameConnectionChanged();
    Q_EMIT notices()->lobbyConnectionChanged();
}
