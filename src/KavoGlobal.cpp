/*
 * Gives QML one object through which to reach the app's global state and the root view's
 * navigation. It stores none of that state: getters ask Kavo or KavoView at the moment of the
 * call, and Kavo's notices are passed on as signals so that bindings read again. appChanged comes
 * from the root view instead, through notifyApp.
 */
#include "KavoGlobal.h"

#include "GameLogic/Game.h"
#include "Kavo.h"
#include "KavoView.h"
#include "UIcontrols/SoundBtn.h"
#include "net/OnlineGameData.h"

#include <QJSEngine>

KavoGlobal::KavoGlobal()
{
    KavoNotices* n = Kavo::notices();
    connect(n, &KavoNotices::gameChanged, this, &KavoGlobal::gameChanged);
    connect(n, &KavoNotices::gameConnectionChanged, this, &KavoGlobal::gameConnectionChanged);
    connect(n, &KavoNotices::lobbyConnectionChanged, this, &KavoGlobal::lobbyConnectionChanged);
    connect(n, &KavoNotices::noSwipeChanged, this, &KavoGlobal::noSwipeChanged);
    connect(n, &KavoNotices::scaleChanged, this, &KavoGlobal::scaleChanged);
}

KavoGlobal* KavoGlobal::instance()
{
    // Never deleted, so C++ callers and QML share the same object for the whole run.
    static KavoGlobal* g = new KavoGlobal;
    return g;
}

KavoGlobal* KavoGlobal::create(QQmlEngine*, QJSEngine*)
{
    KavoGlobal* g = instance();
    // Without this the QML engine would take ownership of the singleton and delete an object that
    // instance() still hands out.
    QJSEngine::setObjectOwnership(g, QJSEngine::CppOwnership);
    return g;
}

KavoView* KavoGlobal::app() const
{
    return KavoView::app();
}

QObject* KavoGlobal::game() const
{
    return Kavo::game();
}

QObject* KavoGlobal::gameConnection() const
{
    return Kavo::game_connection();
}

bool KavoGlobal::lobbyConnected() const
{
    return Kavo::lobby_connection() != nullptr;
}

bool KavoGlobal::noSwipe() const
{
    return Kavo::noSwipe();
}

void KavoGlobal::setNoSwipe(bool v)
{
    Kavo::setNoSwipe(v);
}

double KavoGlobal::scale() const
{
    return Kavo::scale();
}

void KavoGlobal::goBack()
{
    KavoView::goBack();
}

void KavoGlobal::HidePopup()
{
    // Before the root view has registered itself there is no app, and the call does nothing.
    if (KavoView* v = KavoView::app())
        v->HidePopup();
}

void KavoGlobal::ShowMessage(const QString& text)
{
    if (KavoView* v = KavoView::app())
        v->ShowMessage(text);
}

void KavoGlobal::playTurnSound()
{
    SoundBtn::playTurnSound();
}
