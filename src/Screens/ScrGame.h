#pragma once
#include "Screens/BaseScreen.h"
#include "Screens/GameScreenLayouts/WarlordLayout.h"
#include "Screens/GameTabBar.h"
#include "UIcontrols/ChatControl.h"
#include "UIcontrols/MapControl.h"
#include "UIcontrols/NeibList.h"

#include <QMetaObject>
#include <QPointer>

#include <optional>

class Game;

// The screen a game is played on: the tab bar, the selected tab's content, the bottom bar, and
// over them the hot-seat cover, the online wait panel and the leave/save panel. It follows the
// running game's "next_turn" and "game_over" while it is shown, and it ends the game-room
// connection's life when it goes.
class ScrGame : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrGameBase)

    Q_PROPERTY(GameTabBar* mainTabs READ mainTabs WRITE setMainTabs NOTIFY tabsChanged)
    // The tabs' content, where a swipe moves to the next or the previous tab.
    Q_PROPERTY(QQuickItem* mainArea MEMBER m_mainArea NOTIFY tabsChanged)
    // The map tab's neighbour list and map view, and the commanders tab once it is made. The
    // info tab follows "next_turn" on its own.
    Q_PROPERTY(NeibList* neibList READ neibList WRITE setNeibList NOTIFY tabsChanged)
    Q_PROPERTY(MapControl* mainMap READ mainMap WRITE setMainMap NOTIFY tabsChanged)
    Q_PROPERTY(WarlordLayout* wlLayout READ wlLayout WRITE setWlLayout NOTIFY tabsChanged)
    // The online chat panel, made with the screen and fed by the room whichever tab is shown.
    Q_PROPERTY(ChatControl* chatControl MEMBER m_chatControl NOTIFY tabsChanged)
    // The room's players as the wait panel lists them (PlayerInfo records), rebuilt when the
    // player ends a turn.
    Q_PROPERTY(QVariantList userCountries READ userCountries NOTIFY userCountriesChanged)
    Q_PROPERTY(bool coverVisible READ coverVisible NOTIFY panelsChanged)
    Q_PROPERTY(bool askBackVisible READ askBackVisible NOTIFY panelsChanged)
    Q_PROPERTY(bool waitPanelVisible READ waitPanelVisible NOTIFY panelsChanged)
    // Whether the wait panel stands over the tabs: not over the chat, which the player may use
    // while the others finish their turns.
    Q_PROPERTY(bool waitPanelShown READ waitPanelShown NOTIFY panelsChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    // The link to the room dropped and the online session is trying to get back in.
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY panelsChanged)
    // The next-turn controls take presses: not while waiting for the room or without it.
    Q_PROPERTY(bool canEndTurn READ canEndTurn NOTIFY panelsChanged)
    Q_PROPERTY(bool forceTurnEnabled READ forceTurnEnabled NOTIFY forceTurnChanged)
    Q_PROPERTY(int timerWidth READ timerWidth NOTIFY forceTurnChanged)

public:
    static constexpr qint64 kForceTurnAfterMs = 99999;

    explicit ScrGame(QQuickItem* parent = nullptr);
    ~ScrGame() override;

    GameTabBar* mainTabs() const { return m_mainTabs; }
    void setMainTabs(GameTabBar* t);
    NeibList* neibList() const { return m_neibList; }
    void setNeibList(NeibList* t);
    MapControl* mainMap() const { return m_mainMap; }
    void setMainMap(MapControl* t);
    WarlordLayout* wlLayout() const { return m_wlLayout; }
    void setWlLayout(WarlordLayout* t);
    bool coverVisible() const { return m_cover; }
    bool askBackVisible() const { return m_askBack; }
    bool waitPanelVisible() const { return m_wait; }
    bool waitPanelShown() const;
    bool online() const;
    bool reconnecting() const;
    bool canEndTurn() const;
    bool forceTurnEnabled() const { return m_forceEnabled; }
    int timerWidth() const { return m_timerWidth; }
    ChatControl* chatControl() const { return m_chatControl; }
    const QVariantList& userCountries() const { return m_userCountries; }
    // Whether the screen is still the one shown (it stops listening the moment it goes).
    bool isShown() const { return m_listening; }

    Q_INVOKABLE void onNextTurn();
    Q_INVOKABLE void onGameOver();
    Q_INVOKABLE void showMap();
    Q_INVOKABLE void updateUserList();
    Q_INVOKABLE void onSave();
    Q_INVOKABLE void onBack();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void hideCover();
    Q_INVOKABLE void hideAskBack();
    Q_INVOKABLE void showWaitPanel();
    Q_INVOKABLE void hideWaitPanel();
    Q_INVOKABLE void forceTurn();
    // One frame of the force-turn clock while the wait panel is shown.
    Q_INVOKABLE void tick();

    // The millisecond clock of turn timing; tests replace it.
    static qint64 now();
    static void setClock(qint64 (*clock)());
    // When the current turn began on this device, shared by every game screen; -1 before any.
    static qint64 turnTimer();
    static void resetTurnTimer();
    // -1 before any turn began, else the time left until a turn may be forced, never below 0.
    Q_INVOKABLE static qint64 turnTimeLeft();
    // The timer bar's width for the time left: 240 px at the start of a turn, 0 at its end.
    static int timerWidthFor(qint64 left);
    // Whether a finger's travel over the tabs is a swipe: -1 leftwards (to the next tab), +1
    // rightwards (to the previous one), 0 none. It must cross more than half the screen's width
    // and drift less than a tenth of its height.
    static int swipeFor(QPointF travel, QSizeF screen);

Q_SIGNALS:
    void tabsChanged();
    void panelsChanged();
    void onlineChanged();
    void forceTurnChanged();
    void userCountriesChanged();

protected:
    void componentComplete() override;
    // Watches, without taking them, the presses and releases on the tabs for swipes.
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void onRemoved();
    void followRoom();
    void onTurnApplied();
    void onWon();
    void setCover(bool v);
    void setAskBack(bool v);
    void setWait(bool v);
    void setForceTurn(bool enabled, int width);
    void swipeBegin(QPointF scenePos);
    void swipeMove();
    void swipeEnd(QPointF scenePos);

    Game* game() const;

    QPointer<GameTabBar> m_mainTabs;
    QPointer<NeibList> m_neibList;
    QPointer<MapControl> m_mainMap;
    QPointer<WarlordLayout> m_wlLayout;
    QQuickItem* m_mainArea = nullptr;
    QPointer<ChatControl> m_chatControl;
    QVariantList m_userCountries;
    QMetaObject::Connection m_roomLine, m_roomLost, m_roomTurn, m_roomWon, m_sessionStatus,
        m_roomPlayers, m_roomDone;
    // A swipe that may be under way: where it began; none once a drag holds swipes off.
    std::optional<QPointF> m_swipeFrom;
    QPointer<Game> m_game;
    QMetaObject::Connection m_nextTurn, m_gameOver;
    bool m_listening = false;
    bool m_cover = false;
    bool m_askBack = false;
    bool m_wait = false;
    bool m_forceEnabled = false;
    int m_timerWidth = 0;
};
