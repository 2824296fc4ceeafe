#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

#include "GameLogic/RoomMessage.h"

// One online game as the lobby lists it: its room, its creator, its map and how far it has come.
class OnlineGameInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString gameId READ gameId CONSTANT)
    Q_PROPERTY(QString ownerId READ ownerId CONSTANT)
    Q_PROPERTY(QString ownerNick READ ownerNick CONSTANT)
    Q_PROPERTY(double countries READ countries CONSTANT)
    Q_PROPERTY(double players READ players NOTIFY changed)
    Q_PROPERTY(double size READ size CONSTANT)
    Q_PROPERTY(double year READ year NOTIFY changed)

public:
    // The bounds of a game the app can make and play: those of map creation.
    static constexpr int MinCountries = RoomMessages::MinCountries;
    static constexpr int MaxCountries = RoomMessages::MaxCountries;
    static constexpr int MinSize = RoomMessages::MinMapSize;
    static constexpr int MaxSize = RoomMessages::MaxMapSize;

    // Counts may come as numbers or as decimal texts; a year that is missing, 0 or not a number
    // is 0.
    OnlineGameInfo(const QString& gameId, const QString& ownerId, const QString& ownerNick,
                   const QVariant& countries, const QVariant& size,
                   const QVariant& year = QVariant(), QObject* parent = nullptr);

    const QString& gameId() const { return m_gameId; }
    const QString& ownerId() const { return m_ownerId; }
    const QString& ownerNick() const { return m_ownerNick; }
    double countries() const { return m_countries; }
    double players() const { return m_players; }
    // Held in 0..countries.
    void setPlayers(double v);
    double size() const { return m_size; }
    double year() const { return m_year; }

    // A value of the room data or a message as a number: a number, or a decimal text; else 0.
    static double number(const QVariant& v);
    // Whether the game could be one the app makes: whole counts of numbers or texts, countries
    // and cells per side within map creation's bounds, a year from 0 to the last one a game
    // reaches. Whoever keeps games from the room service keeps only sound ones.
    bool isSound() const;

Q_SIGNALS:
    void changed();

private:
    QString m_gameId;
    QString m_ownerId;
    QString m_ownerNick;
    double m_countries;
    double m_players = 1;
    double m_size;
    double m_year;
    bool m_typesSound;

    static bool isNumber(const QVariant& v);
};
