#pragma once
#include <QString>

// The player's preferences that online play reads and keeps: his name (also his user id on the
// service), the device's identifier, the interface language, and the last game he played with
// his country in it, for a return after a lost link or a restart of the app.
class OnlinePrefs
{
public:
    virtual ~OnlinePrefs() = default;
    virtual QString playerName() const = 0;
    virtual void setPlayerName(const QString& name) = 0;
    virtual QString deviceId() const = 0;
    virtual QString lang() const = 0;
    virtual QString lastGameId() const = 0;
    virtual int lastGameCountry() const = 0;
    virtual void setLastGame(const QString& gameId, int country) = 0;
};
