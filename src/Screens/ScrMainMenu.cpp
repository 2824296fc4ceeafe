/*
 * Ends the running game and online play as the menu completes, then maps button numbers to
 * interface files and opens them. entryFile() is the one table behind both the availability check
 * and the opening, so the two cannot disagree about a button's target.
 */
#include "Screens/ScrMainMenu.h"

#include "GameLogic/Game.h"
#include "Kavo.h"
#include "KavoView.h"
#include "net/OnlineSession.h"

#include <QEasingCurve>
#include <QFile>
#include <QQmlEngine>

#include <cmath>

ScrMainMenu::ScrMainMenu(QQuickItem* parent) : BaseScreen(parent) {}

void ScrMainMenu::componentComplete()
{
    BaseScreen::componentComplete();
    Kavo::setGame(nullptr);
    // Online play ends: the lobby goes first, so closing the game room sends no notice to it.
    OnlineSession::end();
}

QString ScrMainMenu::stateForHeight(double height)
{
    return height > 400 ? QStringLiteral("normal") : QStringLiteral("small");
}

// At 2250 ms a quarter of the turn has passed and the easing gives 0.125, so the angle is 45
// degrees; 4500 ms gives 180, and 9000 ms wraps to 0.
double ScrMainMenu::sweepAngle(double ms)
{
    static const QEasingCurve easing(QEasingCurve::InOutQuad);
    // Written as a negation so that NaN also gives 0.
    if (!(ms > 0))
        return 0;
    const double turn = std::fmod(ms, kSweepMs) / kSweepMs;
    return 360 * easing.valueForProgress(turn);
}

QString ScrMainMenu::entryFile(int button)
{
    switch (button) {
    case NewGame:
        return screenFile(Screen::MapCreation);
    case Online:
        return screenFile(Screen::OnlineHall);
    case LoadGame:
        return popupFile(Popup::SaveLoad);
    case Ratings:
        return screenFile(Screen::Ratings);
    case Rules:
        return screenFile(Screen::Rules);
    case Authors:
        return screenFile(Screen::Authors);
    default:
        return QString();
    }
}

bool ScrMainMenu::entryAvailable(int button)
{
    return KavoView::moduleFileExists(entryFile(button));
}

void ScrMainMenu::openEntry(int button)
{
    KavoView* view = KavoView::app();
    if (!view || !entryAvailable(button))
        return;
    // Loading is a popup rather than a screen, and it is told to start in its load state.
    if (button == LoadGame)
        view->openPopupFile(entryFile(button), {{QStringLiteral("state"), QStringLiteral("load")}});
    else
        view->openScreenFile(entryFile(button));
}
