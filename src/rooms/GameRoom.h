#pragma once
#include "rooms/Room.h"
#include "rooms/RoomRecord.h"
#include "rooms/TurnResolver.h"

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// A room of type "game": players gather round the creator's map until the host starts the game,
// then play it turn by turn. The room chooses the host, takes in or turns away players, assigns
// the countries, counts who is done and hands each year on; the resolver plays the game itself.
// A player whose link drops in a started game is away: his seat and his year wait for him for a
// grace period, and only then, or at once when he leaves on purpose, the computer takes over.
class GameRoom : public Room
{
public:
    GameRoom(RoomHost& host, const QString& id, const QString& creator,
             std::unique_ptr<TurnResolver> resolver);

    RoomMessages::Room kind() const override { return RoomMessages::Room::Game; }
    void entered(const Member& member, const QVariantMap& joinData) override;
    void left(const Member& member, Leaving how) override;
    void message(const Member& from, const QString& type, const QVariantList& values) override;
    int memberCount() const override;
    // Hands the countries of players away past their grace to the computer.
    void sweep() override;
    // A year is being resolved or saved: what comes for the room meanwhile waits its turn.
    bool busy() const override { return m_busy; }

    QString hostUser() const { return m_hostUser; }
    bool started() const { return m_started; }
    bool over() const { return m_over; }
    int year() const { return m_year; }
    bool hasMap() const { return m_map.has_value(); }
    // The country a user plays, 0 for none.
    int countryOf(const QString& userId) const;

    // A started game's room as it stands (its players all away once taken up again, those who had
    // ended their year still done), and a room taken up from it by a restarted service; null when
    // the state does not read or its game does not load. The state is compact JSON text, empty
    // when the resolver keeps nothing worth writing.
    QByteArray state() const;
    std::shared_ptr<const RoomRecord> record() const;
    static std::unique_ptr<GameRoom> restore(RoomHost& host, const QJsonObject& state,
                                             std::unique_ptr<TurnResolver> resolver);

private:
    // A user in the room, or a player who is not (member.id 0) and keeps his country: away
    // within his grace since awaySince, or gone, his country played by the computer.
    struct Seat
    {
        Member member;
        QString nick;
        QString deviceId;
        int country = 0;
        bool done = false;
        bool lost = false;
        qint64 awaySince = -1;
        // The computer takes the country once the year he had finished is resolved.
        bool handOver = false;
    };
    struct Map
    {
        QByteArray bytes;
        int countries = 0;
        int size = 0;
        QString base64; // as the state writes it, made once
    };

    using Message = RoomMessages::Message<RoomMessage>;
    void onChat(const Member& from, Seat& seat, const Message& m);
    void onSetWorld(const Member& from, Seat& seat, const Message& m);
    void onStart(const Member& from, Seat& seat, const Message& m);
    void onDone(const Member& from, Seat& seat, const Message& m);
    void onForceTurn(const Member& from, Seat& seat, const Message& m);
    // A decision of the player about his country, which the game applies.
    void onDecision(const Member& from, Seat& seat, const Message& m);

    Seat* seatOf(const Member& m);
    Seat* returningSeat(const Member& m, const QVariantMap& joinData);
    bool playing(const Seat& s) const { return s.member.id && s.country && !s.lost; }
    // A player the year waits for: here, or away within his grace.
    bool holdsYear(const Seat& s) const
    {
        return s.country && !s.lost && (s.member.id || s.awaySince >= 0);
    }
    void handOverToComputer(Seat& s);
    void toAll(const QString& type, const QVariantList& values, int exceptMember = 0);
    void refuse(const Member& m, const char* why);
    void chooseHost();
    void setMap(const Member& from, const QVariantList& values);
    void start();
    void maybeNextTurn();
    bool yearComplete() const;
    void nextTurn(const char* why);
    // A year as its worker hands it back: the resolver's year, the game's text to be saved, and
    // each player's "turn" encoded.
    struct Resolved
    {
        TurnResolver::Year year;
        QByteArray game;
        std::map<int, EncodedMessage> turns;
    };
    static void finish(Resolved& out, TurnResolver& resolver);
    void handOn(const Resolved& resolved);
    // The room's save around its game's compact JSON text; null when the game keeps nothing.
    std::shared_ptr<const RoomRecord> recordWith(const QByteArray& game) const;
    // Keeps the "done"s that came since the last save, then tells everyone of them; the last
    // one of a year goes out with the year instead.
    void keepDones();
    void saveDones();
    // Nothing to keep (or the room is busy), or the year is complete and goes on with them all;
    // false while the "done"s still have to be saved on their own.
    bool donesSettled();
    // Queues what came while the room was busy; false when it is not.
    bool later(std::function<void()> what);
    // A job of the room has come back: what waited is handled in order.
    void idle();
    // The job's answer, dropped when the room is gone before it comes.
    std::function<void()> guarded(std::function<void()> f) const;
    void setRoomData(const QString& key, const QVariant& value);

    QString m_creator;
    // Shared with the job that resolves its year, which may outlive a room removed meanwhile.
    std::shared_ptr<TurnResolver> m_resolver;
    std::vector<Seat> m_seats; // in the order they came
    QString m_hostUser;
    std::optional<Map> m_map;
    bool m_started = false;
    bool m_over = false;
    int m_year = 0;
    bool m_busy = false;
    bool m_draining = false;
    bool m_donesDue = false; // a save of the "done"s waits for the others' to come
    std::deque<std::function<void()>> m_later;
    // Players whose "done" the others have not yet been told of.
    QStringList m_pldone;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
