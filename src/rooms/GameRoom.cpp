#include "rooms/GameRoom.h"

#include "GameLogic/MapCode.h"

#include "rooms/RoomDirectory.h"
#include "rooms/RoomLog.h"
#include "rooms/RoomsSettings.h"
#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace {

QString textOf(const QVariantMap& table, QLatin1String key)
{
    const QVariant v = table.value(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// The join data's integer, also when it comes as decimal text.
int intOf(const QVariantMap& table, QLatin1String key)
{
    const QVariant v = table.value(key);
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    bool ok = false;
    const int n = v.typeId() == QMetaType::QString ? v.toString().toInt(&ok) : 0;
    return ok ? n : 0;
}

// The game as its resolver keeps it, written out by the thread that holds the game, so that the
// network thread and the store's writer never spend their time on it; empty for a game with
// nothing worth keeping.
QByteArray compactState(TurnResolver& resolver)
{
    const QJsonObject game = resolver.state();
    return game.isEmpty() ? QByteArray() : QJsonDocument(game).toJson(QJsonDocument::Compact);
}

} // namespace

GameRoom::GameRoom(RoomHost& host, const QString& id, const QString& creator,
                   std::unique_ptr<TurnResolver> resolver)
    : Room(host, id), m_creator(creator), m_resolver(std::move(resolver))
{
    m_emptySince = host.now();
}

int GameRoom::memberCount() const
{
    int n = 0;
    for (const Seat& s : m_seats)
        n += s.member.id != 0;
    return n;
}

int GameRoom::countryOf(const QString& userId) const
{
    for (const Seat& s : m_seats)
        if (s.member.userId == userId && s.country)
            return s.country;
    return 0;
}

GameRoom::Seat* GameRoom::seatOf(const Member& m)
{
    for (Seat& s : m_seats)
        if (s.member.id && s.member.id == m.id)
            return &s;
    return nullptr;
}

GameRoom::Seat* GameRoom::returningSeat(const Member& m, const QVariantMap& joinData)
{
    // Only a join that names this game as his last one claims a seat.
    if (textOf(joinData, RoomKeys::LastGame) != m_id)
        return nullptr;
    if (!m_host.mayClaimSeat(m)) {
        qCWarning(lcRooms, "game %s: a seat claim of %s refused unchecked: too many failed",
                  qPrintable(m_id), qPrintable(m.userId));
        return nullptr;
    }
    // The same device, telling the room that it played this game with this country: never a
    // guess, so a seat goes back only to its own device.
    const QString device = textOf(joinData, RoomKeys::DeviceId).left(m_host.settings().nickLength);
    const int country = intOf(joinData, RoomKeys::LastCountry);
    for (Seat& s : m_seats)
        if (!device.isEmpty() && s.country && s.country == country && s.deviceId == device)
            return &s;
    m_host.claimFailed(m);
    return nullptr;
}

void GameRoom::refuse(const Member& m, const char* why)
{
    m_host.deliver(m, QStringLiteral("full"), {});
    m_host.expel(m);
    qCInfo(lcRooms, "game %s: %s turned away: %s", qPrintable(m_id), qPrintable(m.userId), why);
}

void GameRoom::entered(const Member& member, const QVariantMap& joinData)
{
    if (later([this, member, joinData] { entered(member, joinData); }))
        return;
    const RoomsSettings& settings = m_host.settings();
    Seat* seat = nullptr;
    if (m_started) {
        seat = m_over ? nullptr : returningSeat(member, joinData);
        if (!seat) {
            refuse(member, m_over ? "the game is over" : "the game has started");
            return;
        }
        const Member before = seat->member;
        seat->member = member;
        if (before.id) {
            // His device is back on a new link while the old one still stands open: that one
            // has gone silent, and it is dropped.
            m_host.expel(before);
            if (before.userId != member.userId)
                toAll(QStringLiteral("exit"), {before.userId}, member.id);
            qCInfo(lcRooms, "game %s: %s takes the seat of %s's old link", qPrintable(m_id),
                   qPrintable(member.userId), qPrintable(before.userId));
        }
        if (!before.userId.isEmpty() && m_hostUser == before.userId)
            m_hostUser = member.userId;
        seat->awaySince = -1;
        seat->handOver = false;
    } else {
        const int capacity = m_map ? m_map->countries : settings.maxCountries;
        if (memberCount() >= capacity) {
            refuse(member, "the room is full");
            return;
        }
        m_seats.push_back(Seat{member, {}, {}, 0, false, false});
        seat = &m_seats.back();
    }
    seat->nick = textOf(joinData, RoomKeys::Nick).left(settings.nickLength);
    if (seat->nick.isEmpty())
        seat->nick = member.userId;
    seat->deviceId = textOf(joinData, RoomKeys::DeviceId).left(settings.nickLength);
    m_emptySince = -1;

    QVariantList init{member.userId};
    for (const Seat& s : m_seats)
        if (s.member.id)
            init << s.member.userId << s.nick;
    m_host.deliver(member, QStringLiteral("init"), init);
    toAll(QStringLiteral("join"), {member.userId, seat->nick}, member.id);
    qCInfo(lcRooms, "game %s: %s entered (%d users)", qPrintable(m_id), qPrintable(member.userId),
           memberCount());
    if (m_hostUser.isEmpty())
        chooseHost();
    else if (m_started && m_hostUser == member.userId)
        m_host.deliver(member, QStringLiteral("host"), {}); // kept for him while he was away
    if (m_map)
        m_host.deliver(
            member, QStringLiteral("setw"),
            {m_map->bytes, QString::number(m_map->countries), QString::number(m_map->size)});
    if (m_started) {
        // A "done" sent before his link dropped stands: his year is finished, and he is told
        // so. Otherwise he is shown his country as the year began (what he did before the link
        // dropped, or while it was down, never reached his screen again) and plays the year
        // from there, so what he sees is what counts.
        m_resolver->setPlayerPresent(seat->country, true);
        if (!seat->done)
            m_resolver->dropDecisions(seat->country);
        m_host.deliver(member, QStringLiteral("turn"), m_resolver->currentTurn(seat->country));
        for (const Seat& s : m_seats)
            if (s.done && s.member.id)
                m_host.deliver(member, QStringLiteral("pldone"), {s.member.userId});
        qCInfo(lcRooms, "game %s: %s is back with country %d", qPrintable(m_id),
               qPrintable(member.userId), seat->country);
    }
}

void GameRoom::left(const Member& member, Leaving how)
{
    if (later([this, member, how] { left(member, how); }))
        return;
    Seat* seat = seatOf(member);
    if (!seat)
        return;
    if (how == Leaving::Dropped && m_started && !m_over && seat->country && !seat->lost) {
        // A phone's link drops whenever its network changes: his seat, his year's moves and the
        // host's part stay his while the year waits for him.
        seat->member.id = 0;
        seat->awaySince = m_host.now();
        toAll(QStringLiteral("away"), {member.userId});
        qCInfo(lcRooms, "game %s: %s is away (%d users)", qPrintable(m_id),
               qPrintable(member.userId), memberCount());
        if (memberCount() == 0)
            m_emptySince = m_host.now();
        return;
    }
    if (m_started && seat->country) {
        // He keeps his country, played by the computer until he comes back; a year he had
        // ended before leaving is still played with his moves.
        seat->member.id = 0;
        handOverToComputer(*seat);
        seat->done = false;
    } else {
        m_seats.erase(m_seats.begin() + (seat - m_seats.data()));
    }
    toAll(QStringLiteral("exit"), {member.userId});
    qCInfo(lcRooms, "game %s: %s left (%d users)", qPrintable(m_id), qPrintable(member.userId),
           memberCount());
    if (m_hostUser == member.userId) {
        m_hostUser.clear();
        chooseHost();
    }
    if (memberCount() == 0)
        m_emptySince = m_host.now();
    else
        maybeNextTurn();
}

void GameRoom::handOverToComputer(Seat& s)
{
    s.awaySince = -1;
    // A player who had finished his year keeps his moves for it: the computer takes over from
    // the next one.
    s.handOver = s.done;
    if (!s.done)
        m_resolver->setPlayerPresent(s.country, false);
}

void GameRoom::sweep()
{
    if (!m_started || m_over || m_busy)
        return;
    const qint64 t = m_host.now();
    const qint64 grace = m_host.settings().awayGraceMs;
    bool ended = false;
    for (Seat& s : m_seats) {
        if (s.member.id || s.awaySince < 0 || t - s.awaySince < grace)
            continue;
        handOverToComputer(s);
        ended = true;
        toAll(QStringLiteral("exit"), {s.member.userId});
        qCInfo(lcRooms, "game %s: %s did not come back; the computer plays country %d",
               qPrintable(m_id), qPrintable(s.member.userId), s.country);
        if (m_hostUser == s.member.userId)
            m_hostUser.clear();
    }
    if (!ended)
        return;
    if (m_hostUser.isEmpty())
        chooseHost();
    maybeNextTurn();
}

void GameRoom::chooseHost()
{
    // The creator while he is here, else whoever came first of those present.
    for (const Seat& s : m_seats)
        if (s.member.id) {
            m_hostUser = s.member.userId;
            m_host.deliver(s.member, QStringLiteral("host"), {});
            qCInfo(lcRooms, "game %s: %s is the host", qPrintable(m_id), qPrintable(m_hostUser));
            return;
        }
}

void GameRoom::message(const Member& from, const QString& type, const QVariantList& values)
{
    if (later([this, from, type, values] { message(from, type, values); }))
        return;
    using Handle = void (GameRoom::*)(const Member&, Seat&, const Message&);
    using Row = RoomMessages::Handler<RoomMessage, Handle>;
    static constexpr Row handlers[] = {
        {RoomMessage::SetWorld, &GameRoom::onSetWorld},
        {RoomMessage::Start, &GameRoom::onStart},
        {RoomMessage::Chat, &GameRoom::onChat},
        {RoomMessage::SetScience, &GameRoom::onDecision},
        {RoomMessage::SetWarlord, &GameRoom::onDecision},
        {RoomMessage::BuyScientists, &GameRoom::onDecision},
        {RoomMessage::BuySoldiers, &GameRoom::onDecision},
        {RoomMessage::BuyShips, &GameRoom::onDecision},
        {RoomMessage::FireScientists, &GameRoom::onDecision},
        {RoomMessage::FireSoldiers, &GameRoom::onDecision},
        {RoomMessage::SellShips, &GameRoom::onDecision},
        {RoomMessage::BuyWarlord, &GameRoom::onDecision},
        {RoomMessage::FireWarlord, &GameRoom::onDecision},
        {RoomMessage::Done, &GameRoom::onDone},
        {RoomMessage::ForceTurn, &GameRoom::onForceTurn},
    };
    static_assert(RoomMessages::coversInOrder(handlers, RoomMessages::Direction::ToRoom),
                  "one handler for each message to the game room, in the order of RoomMessage");
    Seat* seat = seatOf(from);
    const auto t = RoomMessages::toRoom(type);
    if (!seat || !t)
        return;
    if (const auto m =
            RoomMessages::decode(*t, values, *this, lcRooms, QStringLiteral("game ") + m_id))
        (this->*RoomMessages::handlerOf(handlers, *t))(from, *seat, *m);
}

void GameRoom::onChat(const Member& from, Seat&, const Message& m)
{
    toAll(RoomMessages::name(RoomMessage::ChatLine), {from.userId, m.values[0]});
}

void GameRoom::onSetWorld(const Member& from, Seat&, const Message& m)
{
    setMap(from, m.values);
}

void GameRoom::onStart(const Member& from, Seat&, const Message&)
{
    if (from.userId != m_hostUser || m_started || !m_map)
        qCInfo(lcRooms, "game %s: start from %s ignored", qPrintable(m_id),
               qPrintable(from.userId));
    else
        start();
}

void GameRoom::onDone(const Member& from, Seat& seat, const Message&)
{
    if (!m_started || m_over || !playing(seat) || seat.done)
        return;
    seat.done = true;
    m_resolver->setDone(seat.country);
    m_pldone << from.userId;
    // Those that come while the room catches up share one save.
    if (!m_draining)
        keepDones();
}

void GameRoom::onForceTurn(const Member& from, Seat&, const Message&)
{
    if (from.userId != m_hostUser || !m_started || m_over)
        qCInfo(lcRooms, "game %s: forceturn from %s ignored", qPrintable(m_id),
               qPrintable(from.userId));
    else
        nextTurn("forced by the host");
}

void GameRoom::onDecision(const Member& from, Seat& seat, const Message& m)
{
    const QString type = RoomMessages::name(m.type);
    if (!m_started || m_over || !playing(seat))
        qCWarning(lcRooms, "game %s: dropped %s from %s: not playing", qPrintable(m_id),
                  qPrintable(type), qPrintable(from.userId));
    else if (!m_resolver->apply(seat.country, type, m.values))
        qCWarning(lcRooms, "game %s: refused %s of country %d", qPrintable(m_id), qPrintable(type),
                  seat.country);
}

void GameRoom::setMap(const Member& from, const QVariantList& values)
{
    const QByteArray bytes = values[0].toByteArray();
    const int countries = values[1].toInt();
    const int size = values[2].toInt();
    const char* bad = nullptr;
    if (from.userId != m_creator)
        bad = "not from the creator";
    else if (m_map || m_started)
        bad = "the map is set already";
    else if (!MapCode::decodeCompressed(bytes, size, countries))
        bad = "not a map of that size and country count";
    else if (memberCount() > countries)
        bad = "more users than countries";
    if (bad) {
        qCWarning(lcRooms, "game %s: dropped setw from %s: %s", qPrintable(m_id),
                  qPrintable(from.userId), bad);
        return;
    }
    m_map = Map{bytes, countries, size, QString::fromLatin1(bytes.toBase64())};
    setRoomData(RoomKeys::Countries, countries);
    setRoomData(RoomKeys::Size, size);
    // Never back to the creator, who has the map.
    toAll(QStringLiteral("setw"), {bytes, QString::number(countries), QString::number(size)},
          from.id);
    qCInfo(lcRooms, "game %s: map of %d countries, %d x %d", qPrintable(m_id), countries, size,
           size);
}

void GameRoom::start()
{
    // Countries in the order the players came: the first gets 1, the next 2, ...
    std::vector<int> players;
    int next = 1;
    for (Seat& s : m_seats)
        if (s.member.id && next <= m_map->countries) {
            s.country = next++;
            players.push_back(s.country);
        }
    m_started = true;
    qCInfo(lcRooms, "game %s: started with %d players", qPrintable(m_id), int(players.size()));
    m_busy = true;
    const auto resolver = m_resolver;
    const auto out = std::make_shared<Resolved>();
    m_host.offload(
        [resolver, out, map = *m_map, players] {
            out->year = resolver->begin(map.bytes, map.countries, map.size, players);
            finish(*out, *resolver);
        },
        guarded([this, out] { handOn(*out); }));
}

bool GameRoom::later(std::function<void()> what)
{
    if (!m_busy)
        return false;
    m_later.push_back(std::move(what));
    return true;
}

std::function<void()> GameRoom::guarded(std::function<void()> f) const
{
    return [alive = std::weak_ptr<bool>(m_alive), f = std::move(f)] {
        if (alive.lock())
            f();
    };
}

void GameRoom::idle()
{
    m_busy = false;
    const bool outer = !std::exchange(m_draining, true);
    while (!m_busy && !m_later.empty()) {
        const std::function<void()> next = std::move(m_later.front());
        m_later.pop_front();
        next();
    }
    if (!outer)
        return;
    m_draining = false;
    if (!m_busy)
        keepDones();
    m_host.caughtUp(m_id);
}

bool GameRoom::donesSettled()
{
    if (m_busy || m_pldone.isEmpty())
        return true;
    if (yearComplete()) {
        nextTurn("every player is done");
        return true;
    }
    return false;
}

void GameRoom::keepDones()
{
    if (donesSettled())
        return;
    // The "done"s of a year often come together: they wait a moment for one another, and a
    // year that all finish meanwhile is saved once, with its turns.
    if (std::exchange(m_donesDue, true))
        return;
    m_host.after(m_host.settings().donePaceMs, guarded([this] {
                     m_donesDue = false;
                     saveDones();
                 }));
}

void GameRoom::saveDones()
{
    if (donesSettled())
        return;
    // Kept before anyone hears of it: his year's moves survive a restart.
    m_busy = true;
    const auto resolver = m_resolver;
    const auto game = std::make_shared<QByteArray>();
    // The room goes on once its state is taken; only the word of the "done"s waits for the
    // disk, and the writes keep their order, so it still comes before the year's turns.
    m_host.offload([resolver, game] { *game = compactState(*resolver); }, guarded([this, game] {
                       const QStringList done = std::exchange(m_pldone, {});
                       m_host.gameAdvanced(m_id, recordWith(*game), guarded([this, done] {
                                               for (const QString& user : done)
                                                   toAll(QStringLiteral("pldone"), {user});
                                           }));
                       idle();
                   }));
}

void GameRoom::maybeNextTurn()
{
    if (yearComplete())
        nextTurn("every player is done");
}

bool GameRoom::yearComplete() const
{
    if (!m_started || m_over)
        return false;
    bool any = false;
    for (const Seat& s : m_seats) {
        if (!holdsYear(s))
            continue;
        if (!s.done)
            return false;
        any = true;
    }
    return any;
}

void GameRoom::nextTurn(const char* why)
{
    qCInfo(lcRooms, "game %s: year %d resolved, %s", qPrintable(m_id), m_year, why);
    m_busy = true;
    const auto resolver = m_resolver;
    const auto out = std::make_shared<Resolved>();
    m_host.offload(
        [resolver, out] {
            out->year = resolver->resolveYear();
            finish(*out, *resolver);
        },
        guarded([this, out] { handOn(*out); }));
}

QByteArray GameRoom::state() const
{
    const auto r = record();
    return r ? r->text() : QByteArray();
}

std::shared_ptr<const RoomRecord> GameRoom::record() const
{
    return recordWith(compactState(*m_resolver));
}

std::shared_ptr<const RoomRecord> GameRoom::recordWith(const QByteArray& game) const
{
    if (game.isEmpty())
        return nullptr;
    auto r = std::make_shared<RoomRecord>();
    r->id = m_id;
    r->creator = m_creator;
    r->year = m_year;
    if (m_map) {
        r->mapBase64 = m_map->base64;
        r->countries = m_map->countries;
        r->size = m_map->size;
    }
    for (const Seat& s : m_seats)
        if (s.country)
            r->seats.push_back({s.nick, s.deviceId, s.country, s.done, s.lost});
    if (const auto room = m_host.directory().room(m_id)) {
        r->listed = true;
        r->visible = room->visible;
        r->data = room->data;
    }
    r->game = game;
    return r;
}

std::unique_ptr<GameRoom> GameRoom::restore(RoomHost& host, const QJsonObject& o,
                                            std::unique_ptr<TurnResolver> resolver)
{
    const QString id = o.value(QLatin1String("id")).toString();
    const QJsonObject map = o.value(QLatin1String("map")).toObject();
    const QByteArray bytes =
        QByteArray::fromBase64(map.value(QLatin1String("bytes")).toString().toLatin1(),
                               QByteArray::AbortOnBase64DecodingErrors);
    const int countries = map.value(QLatin1String("countries")).toInt();
    const int size = map.value(QLatin1String("size")).toInt();
    if (id.isEmpty() || !resolver || !MapCode::decodeCompressed(bytes, size, countries) ||
        !resolver->restore(o.value(QLatin1String("game")).toObject()))
        return nullptr;
    auto room = std::make_unique<GameRoom>(host, id, o.value(QLatin1String("creator")).toString(),
                                           std::move(resolver));
    room->m_map = Map{bytes, countries, size, QString::fromLatin1(bytes.toBase64())};
    room->m_started = true;
    room->m_year = o.value(QLatin1String("year")).toInt();
    for (const QJsonValue& v : o.value(QLatin1String("seats")).toArray()) {
        const QJsonObject s = v.toObject();
        const int country = s.value(QLatin1String("country")).toInt();
        if (country < 1 || country > countries)
            return nullptr;
        const bool done = s.value(QLatin1String("done")).toBool();
        room->m_seats.push_back(Seat{{},
                                     s.value(QLatin1String("nick")).toString(),
                                     s.value(QLatin1String("deviceId")).toString(),
                                     country,
                                     done,
                                     s.value(QLatin1String("lost")).toBool()});
        // Every player is away, his app coming back by itself: the grace counts from the
        // service's start, and until it ends the year waits for him. A player who had ended his
        // year keeps his moves for it.
        if (!room->m_seats.back().lost)
            room->m_seats.back().awaySince = host.now();
        room->m_resolver->setPlayerPresent(country, true);
        if (done)
            room->m_resolver->setDone(country);
    }
    if (room->m_seats.empty())
        return nullptr;
    return room;
}

void GameRoom::finish(Resolved& out, TurnResolver& resolver)
{
    out.game = compactState(resolver);
    for (const auto& [country, values] : out.year.turns)
        out.turns.emplace(country, EncodedMessage(QStringLiteral("turn"), values));
}

void GameRoom::handOn(const Resolved& resolved)
{
    const TurnResolver::Year& year = resolved.year;
    m_year = year.year;
    setRoomData(QStringLiteral("year"), m_year);
    for (Seat& s : m_seats) {
        if (std::exchange(s.handOver, false))
            m_resolver->setPlayerPresent(s.country, false);
        s.done = false;
    }
    std::vector<std::pair<Member, QVariantList>> lost;
    for (const auto& [country, killer] : year.lost)
        for (Seat& s : m_seats)
            if (s.country == country && !s.lost) {
                s.lost = true;
                if (s.member.id)
                    lost.push_back({s.member, {qint32(country), qint32(killer)}});
                qCInfo(lcRooms, "game %s: country %d destroyed by %d", qPrintable(m_id), country,
                       killer);
            }
    bool anyAlive = false;
    for (const Seat& s : m_seats)
        anyAlive = anyAlive || (s.country && !s.lost);
    m_over = year.over || year.winner || !anyAlive;
    // Nobody hears of the year before it is written: a crash cannot take back what he saw.
    const auto tell = [this, winner = year.winner, turns = resolved.turns, lost] {
        for (const QString& user : std::exchange(m_pldone, {}))
            toAll(QStringLiteral("pldone"), {user});
        for (const auto& [member, values] : lost)
            m_host.deliver(member, QStringLiteral("lose"), values);
        if (winner) {
            for (const Seat& s : m_seats)
                if (s.country == winner && s.member.id)
                    m_host.deliver(s.member, QStringLiteral("win"), {qint32(winner)});
            qCInfo(lcRooms, "game %s: country %d won", qPrintable(m_id), winner);
        }
        if (!m_over) {
            const std::vector<Seat> seats = m_seats;
            for (const Seat& s : seats) {
                const auto turn = turns.find(s.country);
                if (playing(s) && turn != turns.end())
                    m_host.deliverEncoded(s.member, turn->second);
            }
        }
        idle();
    };
    if (m_over) {
        qCInfo(lcRooms, "game %s: over in year %d", qPrintable(m_id), m_year);
        m_host.gameOver(m_id, guarded(tell));
        return;
    }
    m_host.gameAdvanced(m_id, recordWith(resolved.game), guarded(tell));
}

void GameRoom::toAll(const QString& type, const QVariantList& values, int exceptMember)
{
    // A copy: a delivery may end a slow reader's connection, which changes the seats later.
    std::vector<Member> to;
    for (const Seat& s : m_seats)
        if (s.member.id && s.member.id != exceptMember)
            to.push_back(s.member);
    m_host.deliverToAll(to, type, values);
}

void GameRoom::setRoomData(const QString& key, const QVariant& value)
{
    RoomDirectory& dir = m_host.directory();
    if (auto room = dir.room(m_id)) {
        room->data.insert(key, value);
        dir.putRoom(*room);
    }
}
