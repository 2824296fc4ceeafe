#include "Screens/ScrMainMenu.h"

#include "GameLogic/Game.h"
#include "Kavo.h"
#include "KavoView.h"
#include "net/OnlineGameData.h"

#include <QFile>
#include <QQmlEngine>

namespace {

QString& moduleRoot()
{
    static QString root = QStringLiteral(":/qt/qml/Torvane/");
    return root;
}

} // namespace

ScrMainMenu::ScrMainMenu(QQuickItem* parent) : BaseScreen(parent) {}

void ScrMainMenu::setModuleRoot(const QString& qrcRoot)
{
    moduleRoot() = qrcRoot;
}

void ScrMainMenu::componentComplete()
{
    BaseScreen::componentComplete();
    Kavo::setGame(nullptr);
    // The lobby goes first, so closing the game room sends no notice to it.
    if (Kavo::lobby_connection())
        Kavo::setLobbyConnection(nullptr);
    if (OnlineGameData* room = Kavo::game_connection()) {
        room->close();
        Kavo::setGameConnection(nullptr);
    }
}

QString ScrMainMenu::stateForHeight(double height)
{
    return height > 400 ? QStringLiteral("normal") : QStringLiteral("small");
}

QString ScrMainMenu::entryFile(int button)
{
    switch (button) {
    case NewGame:
        return QStringLiteral("Screens/ScrMapCreation.qml");
    case Online:
        return QStringLiteral("Screens/ScrOnlineHall.qml");
    case LoadGame:
        return QStringLiteral("UIcontrols/Popups/PopupSaveLoad.qml");
    case Ratings:
        return QStringLiteral("Screens/ScrRatings.qml");
    case Rules:
        return QStringLiteral("Screens/ScrRules.qml");
    case Authors:
        return QStringLiteral("Screens/ScrAuthors.qml");
    default:
        return QString();
    }
}

bool ScrMainMenu::entryAvailable(int button)
{
    const QString file = entryFile(button);
    return !file.isEmpty() && QFile::exists(moduleRoot() + file);
}

void ScrMainMenu::openEntry(int button)
{
    KavoView* view = KavoView::app();
    QQmlEngine* engine = qmlEngine(this);
    if (!view || !engine || !entryAvailable(button))
        return;
    const QUrl url(QStringLiteral("qrc") + moduleRoot() + entryFile(button));
    QQmlComponent component(engine, url);
    if (button == LoadGame)
        view->openPopup(&component, {{QStringLiteral("state"), QStringLiteral("load")}});
    else
        view->openScreen(&component);
}
