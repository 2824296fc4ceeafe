#pragma once
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "GameLogic/GameEvents/EventKind.h"
#include "GameLogic/GameEvents/FightInfo.h"

#include "GameLogic/Country.h"

class World;

// One entry of the event log: for one country or for everybody, with its finished text, colour
// and icon, and the battle record of a battle entry. An entry the rules made also keeps its kind
// and parameters, from which the game room writes it for the player's device.
class TorEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString info READ info NOTIFY changed)
    Q_PROPERTY(int color READ color NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(bool isFight READ isFight NOTIFY changed)

public:
    TorEvent(Country* country, const QString& info, int color = 0xFFFFFF,
             const QString& icon = QString());

    // The country the entry is for; null means every country.
    Country* country() const { return m_country; }
    bool forEverybody() const { return m_forEverybody; }
    const QString& info() const { return m_info; }
    int color() const { return m_color; }
    const QString& icon() const { return m_icon; }
    const std::shared_ptr<FightInfo>& fightInfo() const { return m_fight; }
    bool isFight() const { return bool(m_fight); }
    EventKind kind() const { return m_kind; }
    const QStringList& params() const { return m_params; }

    void setCountry(Country* c);
    void setInfo(const QString& v);
    void setColor(int v);
    void setIcon(const QString& v);
    void setFightInfo(std::shared_ptr<FightInfo> f);
    void setKind(EventKind kind, const QStringList& params);

    // The stored form of the entry, and its reading from a checked record (its country is the
    // world's country of that id).
    QJsonObject Export() const;
    void Import(const QJsonObject& record, const World* world);

Q_SIGNALS:
    void changed();

private:
    QPointer<Country> m_country;
    bool m_forEverybody;
    QString m_info;
    int m_color;
    QString m_icon;
    std::shared_ptr<FightInfo> m_fight;
    EventKind m_kind = EventKind::Text;
    QStringList m_params;
};
