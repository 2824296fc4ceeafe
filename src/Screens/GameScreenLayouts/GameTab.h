#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"

// The base of the game screen's tabs: follows the running game and its current country (the
// country whose turn it is), and answers safely while there is no game or no current country.
class GameTab : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QObject* cntr READ cntrObject NOTIFY cntrChanged)
    // The tab is shown and no next-turn press is being worked through: its view follows the
    // country's figures only then, so a hidden tab, or any tab during the year's resolution,
    // does not redraw its texts at every change the year makes.
    Q_PROPERTY(bool live READ live NOTIFY liveChanged)

public:
    explicit GameTab(QQuickItem* parent = nullptr);
    ~GameTab() override;

    // Held while a next-turn press is worked through (the computer turns and the year).
    class PassingTurn
    {
    public:
        PassingTurn();
        ~PassingTurn();
        PassingTurn(const PassingTurn&) = delete;
        PassingTurn& operator=(const PassingTurn&) = delete;
    };
    static bool passingTurn();
    bool live() const { return isVisible() && !passingTurn(); }

    Country* cntr() const { return m_cntr; }
    QObject* cntrObject() const { return m_cntr; }

    // "hor" when the tab is wider than high and wider than 500, otherwise "ver".
    Q_INVOKABLE static QString getState(double width, double height);

Q_SIGNALS:
    void cntrChanged();
    void liveChanged();

protected:
    Game* game() const { return m_game; }
    // Runs after the shown country has changed (a new turn, a new game, none).
    virtual void countryChanged() {}
    // Runs when the running game raises "next_turn".
    virtual void nextTurn() {}

private:
    void attachGame();
    void followCountry();

    QPointer<Game> m_game;
    QPointer<Country> m_cntr;
    QMetaObject::Connection m_countryConn;
    QMetaObject::Connection m_turnConn;
    QMetaObject::Connection m_goneConn;
};
