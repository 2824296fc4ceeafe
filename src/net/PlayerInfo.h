#pragma once
#include <QObject>
#include <QString>

// One user of a room: of the lobby (with his language and whether he is in a game) or of a game
// room (with whether he has ended the current turn). The nick is kept as it can be shown: a
// name from the room service is anybody's text.
class PlayerInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nick READ nick NOTIFY changed)
    Q_PROPERTY(int country READ country NOTIFY changed)
    Q_PROPERTY(QString lang READ lang NOTIFY changed)
    Q_PROPERTY(QString userId READ userId CONSTANT)
    Q_PROPERTY(bool TurnDone READ TurnDone NOTIFY changed)
    Q_PROPERTY(bool ingame READ ingame NOTIFY changed)
    // Game room only: his link dropped and his seat waits for him.
    Q_PROPERTY(bool away READ away NOTIFY changed)

public:
    PlayerInfo(const QString& userId, const QString& nick, const QString& lang, bool ingame = false,
               QObject* parent = nullptr);

    const QString& nick() const { return m_nick; }
    void setNick(const QString& v);
    int country() const { return m_country; }
    const QString& lang() const { return m_lang; }
    const QString& userId() const { return m_userId; }
    bool TurnDone() const { return m_turnDone; }
    void setTurnDone(bool v);
    bool ingame() const { return m_ingame; }
    void setIngame(bool v);
    bool away() const { return m_away; }
    void setAway(bool v);

Q_SIGNALS:
    void changed();

private:
    QString m_nick;
    int m_country = -1;
    QString m_lang;
    QString m_userId;
    bool m_turnDone = false;
    bool m_ingame;
    bool m_away = false;
};
