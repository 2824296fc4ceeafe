#include "rooms/RoomService.h"

#include "rooms/GameRoom.h"
#include "rooms/HallRoom.h"
#include "rooms/MemoryDirectory.h"
#include "rooms/ModelResolver.h"
#include "rooms/RoomLog.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcRooms, "torvane.rooms", QtInfoMsg)

namespace {

constexpr int MaxListing = 100;

const QString HallId = QString::fromLatin1(ServiceDefaults::HallId);
const QString HallType = QString::fromLatin1(ServiceDefaults::HallType);
const QString GameType = QString::fromLatin1(ServiceDefaults::GameType);

// Counts the frames being handled, so that connections found too slow are closed only once the
// outermost one is done (a room may be in the middle of telling its members).
struct Depth
{
    explicit Depth(int& d) : d(d) { ++d; }
    ~Depth() { --d; }
    int& d;
};

} // namespace

RoomService::RoomService(RoomsSettings settings, Clock clock, ResolverFactory resolvers,
                         std::unique_ptr<RoomDirectory> directory)
    : m_settings(std::move(settings)), m_clock(std::move(clock)), m_resolvers(std::move(resolvers)),
      m_directory(std::move(directory))
{
    if (!m_clock) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
    if (!m_resolvers)
        m_resolvers = [] { return std::make_unique<ModelResolver>(); };
    if (!m_directory)
        m_directory = std::make_unique<MemoryDirectory>();
    RoomHost& host = *this;
    auto hall = std::make_unique<HallRoom>(host, HallId);
    m_hall = hall.get();
    m_rooms[HallId] = std::move(hall);
    m_directory->putRoom({HallId, HallType, true, {}, 0});
    takeUpGames();
}

QString RoomService::stateFile(const QString& roomId) const
{
    return QDir(m_settings.dataDir)
        .filePath(QStringLiteral("game-%1.json").arg(QString::fromLatin1(roomId.toUtf8().toHex())));
}

void RoomService::gameAdvanced(const QString& roomId)
{
    auto* r = dynamic_cast<GameRoom*>(room(roomId));
    if (m_settings.dataDir.isEmpty() || !r)
        return;
    const QJsonObject state = r->state();
    if (state.value(QLatin1String("game")).toObject().isEmpty())
        return; // a game with nothing worth keeping
    QSaveFile f(stateFile(roomId));
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(QJsonDocument(state).toJson(QJsonDocument::Compact)) < 0 || !f.commit())
        qCWarning(lcRooms, "game %s: its state could not be written: %s", qPrintable(roomId),
                  qPrintable(f.errorString()));
}

void RoomService::gameOver(const QString& roomId)
{
    if (!m_settings.dataDir.isEmpty())
        QFile::remove(stateFile(roomId));
}

void RoomService::takeUpGames()
{
    if (m_settings.dataDir.isEmpty())
        return;
    const QDir dir(m_settings.dataDir);
    for (const QString& name : dir.entryList({QStringLiteral("game-*.json")}, QDir::Files)) {
        const QString path = dir.filePath(name);
        QFile f(path);
        std::unique_ptr<GameRoom> r;
        if (f.open(QIODevice::ReadOnly) && f.size() <= 64 * 1024 * 1024) {
            const QJsonObject state = QJsonDocument::fromJson(f.readAll()).object();
            RoomHost& host = *this;
            r = GameRoom::restore(host, state, m_resolvers());
            // The file must be the room's own: the id it holds names this file.
            if (r && (stateFile(r->id()) != path || room(r->id())))
                r.reset();
            if (r) {
                const QJsonObject entry = state.value(QLatin1String("entry")).toObject();
                m_directory->putRoom(
                    {r->id(), GameType, entry.value(QLatin1String("visible")).toBool(true),
                     entry.value(QLatin1String("data")).toObject().toVariantMap(), 0});
                qCInfo(lcRooms, "game %s: taken up again in year %d", qPrintable(r->id()),
                       r->year());
                m_rooms[r->id()] = std::move(r);
                continue;
            }
        }
        f.close();
        // A state that does not read is set aside, never lost, and the service goes on without it.
        const QString aside =
            path + QStringLiteral(".damaged-%1").arg(QDateTime::currentMSecsSinceEpoch());
        QFile::rename(path, aside);
        qCWarning(lcRooms, "%s does not read as a game room's state: set aside as %s",
                  qPrintable(name), qPrintable(QFileInfo(aside).fileName()));
    }
}

RoomService::~RoomService() = default;

Room* RoomService::room(const QString& id) const
{
    const auto it = m_rooms.find(id);
    return it == m_rooms.end() ? nullptr : it->second.get();
}

void RoomService::peerOpened(PeerLink* link)
{
    auto s = std::make_unique<Session>();
    s->link = link;
    s->lastHeard = now();
    m_sessions[link] = std::move(s);
}

void RoomService::peerFrame(PeerLink* link, const QByteArray& bytes)
{
    {
        Depth depth(m_depth);
        const auto it = m_sessions.find(link);
        if (it == m_sessions.end() || it->second->closing)
            return;
        Session& s = *it->second;
        s.lastHeard = now();
        const QString who = s.userId.isEmpty() ? QStringLiteral("a client") : s.userId;
        if (bytes.size() > m_settings.frameCap) {
            qCWarning(lcRooms, "closing %s: a frame of %lld bytes", qPrintable(who),
                      qlonglong(bytes.size()));
            close(s);
        } else if (const auto frame = ServiceFrame::decodeToService(bytes)) {
            handle(s, *frame);
        } else {
            qCWarning(lcRooms, "dropped a malformed frame of %lld bytes from %s",
                      qlonglong(bytes.size()), qPrintable(who));
        }
    }
    finishClosing();
}

void RoomService::peerClosed(PeerLink* link)
{
    {
        Depth depth(m_depth);
        dropSession(link, Leaving::Dropped);
    }
    finishClosing();
}

void RoomService::peerAlive(PeerLink* link)
{
    if (const auto it = m_sessions.find(link); it != m_sessions.end())
        it->second->lastHeard = now();
}

void RoomService::handle(Session& s, const ServiceFrame::ToService& frame)
{
    using namespace ServiceFrame;
    if (const auto* f = std::get_if<SignIn>(&frame)) {
        signIn(s, *f);
        return;
    }
    if (s.userId.isEmpty()) {
        std::visit(
            [&](const auto& f) {
                if constexpr (requires { f.request; })
                    fail(s, f.request, QStringLiteral("not signed in"));
                else
                    qCWarning(lcRooms, "dropped a room frame from a client not signed in");
            },
            frame);
        return;
    }
    if (const auto* f = std::get_if<CreateRoom>(&frame)) {
        create(s, *f);
    } else if (const auto* f = std::get_if<JoinRoom>(&frame)) {
        if (Room* r = room(f->roomId))
            join(s, f->request, r, f->joinData);
        else
            fail(s, f->request, QStringLiteral("no such room"));
    } else if (const auto* f = std::get_if<ListRooms>(&frame)) {
        list(s, *f);
    } else if (const auto* f = std::get_if<Send>(&frame)) {
        send(s, *f);
    } else if (const auto* f = std::get_if<Leave>(&frame)) {
        leave(s, f->connection);
    }
}

void RoomService::signIn(Session& s, const ServiceFrame::SignIn& f)
{
    if (!s.userId.isEmpty())
        return fail(s, f.request, QStringLiteral("already signed in"));
    if (f.gameId != m_settings.gameId)
        return fail(s, f.request, QStringLiteral("not this game's service"));
    if (f.connectionName != m_settings.connectionName)
        return fail(s, f.request, QStringLiteral("no such connection"));
    const QVariant name = f.args.value(QStringLiteral("userId"));
    if (name.typeId() != QMetaType::QString)
        return fail(s, f.request, QStringLiteral("no user name"));
    QString base = name.toString().left(m_settings.nickLength);
    if (base.isEmpty())
        base = QStringLiteral("player");
    const QVariant device = f.args.value(QStringLiteral("deviceID"));
    const QString deviceId = device.typeId() == QMetaType::QString
                                 ? device.toString().left(m_settings.nickLength)
                                 : QString();
    // The same device signing in again has lost its old link, though that may still look open:
    // the old session ends as a dropped link, so its seats wait and its name is free again.
    PeerLink* older = nullptr;
    for (const auto& [link, other] : m_sessions)
        if (other.get() != &s && !deviceId.isEmpty() && !other->userId.isEmpty() &&
            other->deviceId == deviceId)
            older = link;
    if (older) {
        qCInfo(lcRooms, "%s: its device signed in again; the old link is closed",
               qPrintable(m_sessions.at(older)->userId));
        older->closeLink();
        dropSession(older, Leaving::Dropped);
    }
    const auto id = m_directory->signIn(base, m_settings.maxUsers);
    if (!id)
        return fail(s, f.request, QStringLiteral("too many users"));
    s.userId = *id;
    s.deviceId = deviceId;
    reply(s, ServiceFrame::SignedIn{f.request, *id});
    qCInfo(lcRooms, "%s signed in (%d users)", qPrintable(*id), m_directory->userCount());
}

void RoomService::create(Session& s, const ServiceFrame::CreateRoom& f)
{
    if (f.roomType == HallType) {
        if (f.roomId != HallId)
            return fail(s, f.request, QStringLiteral("there is one hall"));
        return join(s, f.request, m_hall, f.joinData);
    }
    if (f.roomType != GameType)
        return fail(s, f.request, QStringLiteral("no such room type"));
    if (Room* r = room(f.roomId)) {
        if (r->kind() != RoomMessages::Room::Game)
            return fail(s, f.request, QStringLiteral("not a game room"));
        return join(s, f.request, r, f.joinData);
    }
    if (f.roomId.isEmpty())
        return fail(s, f.request, QStringLiteral("no room id"));
    if (m_directory->roomCount(GameType) >= m_settings.maxRooms)
        return fail(s, f.request, QStringLiteral("too many rooms"));
    RoomHost& host = *this;
    auto r = std::make_unique<GameRoom>(host, f.roomId, s.userId, m_resolvers());
    Room* created = r.get();
    m_rooms[f.roomId] = std::move(r);
    QVariantMap data = f.roomData;
    // What the listing says of the game is the service's to say: its creator and its year.
    data.insert(QStringLiteral("owner"), s.userId);
    data.insert(QStringLiteral("year"), 0);
    m_directory->putRoom({f.roomId, GameType, f.visible, data, 0});
    qCInfo(lcRooms, "game %s: created by %s", qPrintable(f.roomId), qPrintable(s.userId));
    join(s, f.request, created, f.joinData);
}

void RoomService::join(Session& s, qint32 request, Room* r, const QVariantMap& joinData)
{
    for (const auto& [id, c] : s.connections)
        if (c.roomId == r->id())
            return fail(s, request, QStringLiteral("already in this room"));
    const qint32 connection = ++s.lastConnection;
    const int member = ++m_lastMember;
    s.connections[connection] = {r->id(), member};
    m_members.insert(member, {&s, connection});
    reply(s, ServiceFrame::Joined{request, connection, r->id()});
    r->entered({member, s.userId}, joinData);
    if (r->kind() == RoomMessages::Room::Game)
        m_hall->setInGame(s.userId, isInGameRoom(s.userId));
    updateEntry(r);
}

void RoomService::list(Session& s, const ServiceFrame::ListRooms& f)
{
    ServiceFrame::Listed out{f.request, {}};
    const int limit = std::min<int>(f.limit, MaxListing);
    for (const RoomEntry& e : m_directory->listRooms(f.roomType, f.criteria, limit, f.offset))
        out.rooms.append({e.id, e.data, e.users});
    reply(s, out);
}

void RoomService::send(Session& s, const ServiceFrame::Send& f)
{
    const auto c = s.connections.find(f.connection);
    Room* r = c == s.connections.end() ? nullptr : room(c->second.roomId);
    if (!r) {
        qCWarning(lcRooms, "dropped %s from %s: no such connection", qPrintable(f.type),
                  qPrintable(s.userId));
        return;
    }
    const auto* shape = RoomMessages::find(r->kind(), RoomMessages::Direction::ToRoom, f.type);
    if (!shape || !RoomMessages::matches(*shape, f.values)) {
        qCWarning(lcRooms, "%s %s: dropped %s from %s: %s",
                  qPrintable(RoomMessages::typeName(r->kind())), qPrintable(r->id()),
                  qPrintable(f.type), qPrintable(s.userId),
                  shape ? "values of the wrong number or type" : "a type the room does not take");
        return;
    }
    QVariantList values = f.values;
    if (f.type == QLatin1String("chat") && !allowChat(s, values))
        return;
    r->message({c->second.member, s.userId}, f.type, values);
}

bool RoomService::allowChat(Session& s, QVariantList& values)
{
    const QString line = values[0].toString();
    if (line.isEmpty())
        return false;
    const qint64 t = now();
    while (!s.chatTimes.empty() && t - s.chatTimes.front() >= m_settings.chatWindowMs)
        s.chatTimes.pop_front();
    if (int(s.chatTimes.size()) >= m_settings.chatBurst) {
        qCWarning(lcRooms, "dropped a chat line of %s: too many lines", qPrintable(s.userId));
        return false;
    }
    s.chatTimes.push_back(t);
    values[0] = line.left(m_settings.chatLength);
    return true;
}

void RoomService::leave(Session& s, qint32 connection)
{
    const auto c = s.connections.find(connection);
    if (c == s.connections.end())
        return;
    const Connection gone = c->second;
    s.connections.erase(c);
    m_members.remove(gone.member);
    if (Room* r = room(gone.roomId)) {
        r->left({gone.member, s.userId}, Leaving::Deliberately);
        connectionEnded(s.userId, r);
        updateEntry(r);
    }
}

void RoomService::connectionEnded(const QString& userId, Room* r)
{
    if (r->kind() != RoomMessages::Room::Game)
        return;
    m_hall->setInGame(userId, isInGameRoom(userId));
    m_hall->leftGame(userId, r->id());
}

void RoomService::deliver(const Member& to, const QString& type, const QVariantList& values)
{
    const auto it = m_members.constFind(to.id);
    if (it == m_members.constEnd())
        return;
    reply(*it->session, ServiceFrame::Deliver{it->connection, type, values});
}

void RoomService::expel(const Member& member)
{
    const auto it = m_members.constFind(member.id);
    if (it == m_members.constEnd())
        return;
    const MemberRef ref = *it;
    m_members.remove(member.id);
    const auto c = ref.session->connections.find(ref.connection);
    const QString roomId = c == ref.session->connections.end() ? QString() : c->second.roomId;
    ref.session->connections.erase(ref.connection);
    reply(*ref.session, ServiceFrame::Closed{ref.connection});
    if (Room* r = room(roomId))
        connectionEnded(member.userId, r);
}

bool RoomService::mayClaimSeat(const Member& member)
{
    const auto it = m_members.constFind(member.id);
    if (it == m_members.constEnd())
        return false;
    std::deque<qint64>& times = it->session->failedClaims;
    const qint64 t = now();
    while (!times.empty() && t - times.front() >= m_settings.claimWindowMs)
        times.pop_front();
    return int(times.size()) < m_settings.claimBurst;
}

void RoomService::claimFailed(const Member& member)
{
    const auto it = m_members.constFind(member.id);
    if (it == m_members.constEnd())
        return;
    it->session->failedClaims.push_back(now());
    qCWarning(lcRooms, "%s claimed a seat that is not his (%d lately)", qPrintable(member.userId),
              int(it->session->failedClaims.size()));
}

void RoomService::reply(Session& s, const ServiceFrame::ToClient& frame)
{
    if (s.closing)
        return;
    s.link->sendFrame(ServiceFrame::encode(frame));
    if (s.link->pendingBytes() > m_settings.sendQueueCap) {
        qCWarning(lcRooms, "closing %s: it does not read what it is sent",
                  qPrintable(s.userId.isEmpty() ? QStringLiteral("a client") : s.userId));
        close(s);
    }
}

void RoomService::fail(Session& s, qint32 request, const QString& error)
{
    reply(s, ServiceFrame::Failed{request, error});
}

void RoomService::updateEntry(Room* r)
{
    if (auto e = m_directory->room(r->id()); e && e->users != r->memberCount()) {
        e->users = r->memberCount();
        m_directory->putRoom(*e);
    }
}

bool RoomService::isInRoom(const QString& userId, const QString& roomId) const
{
    for (const auto& [link, s] : m_sessions)
        if (s->userId == userId)
            for (const auto& [id, c] : s->connections)
                if (c.roomId == roomId)
                    return true;
    return false;
}

bool RoomService::isInGameRoom(const QString& userId) const
{
    for (const auto& [link, s] : m_sessions)
        if (s->userId == userId)
            for (const auto& [id, c] : s->connections)
                if (Room* r = room(c.roomId); r && r->kind() == RoomMessages::Room::Game)
                    return true;
    return false;
}

void RoomService::dropSession(PeerLink* link, Leaving how)
{
    const auto it = m_sessions.find(link);
    if (it == m_sessions.end())
        return;
    std::unique_ptr<Session> s = std::move(it->second);
    m_sessions.erase(it);
    s->closing = true; // nothing more goes to it
    for (const auto& [id, c] : s->connections) {
        m_members.remove(c.member);
        if (Room* r = room(c.roomId)) {
            r->left({c.member, s->userId}, how);
            connectionEnded(s->userId, r);
            updateEntry(r);
        }
    }
    if (!s->userId.isEmpty()) {
        m_directory->signOut(s->userId);
        m_hall->setInGame(s->userId, false);
        qCInfo(lcRooms, "%s signed out (%d users)", qPrintable(s->userId),
               m_directory->userCount());
    }
}

void RoomService::finishClosing()
{
    if (m_depth > 0)
        return;
    Depth depth(m_depth);
    // Dropping one session tells its rooms, which may find another reader too slow: each round
    // closes at least one session, so the rounds end.
    while (!m_closing.empty()) {
        PeerLink* link = m_closing.back();
        m_closing.pop_back();
        if (!m_sessions.count(link))
            continue;
        link->closeLink();
        dropSession(link, Leaving::Dropped);
    }
}

void RoomService::close(Session& s)
{
    if (s.closing)
        return;
    s.closing = true;
    m_closing.push_back(s.link);
}

void RoomService::sweep()
{
    const qint64 t = now();
    for (const auto& [link, s] : m_sessions)
        if (t - s->lastHeard >= m_settings.silenceMs && !s->closing) {
            qCInfo(lcRooms, "closing %s: silent for %lld s",
                   qPrintable(s->userId.isEmpty() ? QStringLiteral("a client") : s->userId),
                   qlonglong((t - s->lastHeard) / 1000));
            close(*s);
        }
    finishClosing();
    {
        Depth depth(m_depth);
        for (const auto& [id, r] : m_rooms)
            r->sweep();
    }
    finishClosing();
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        Room* r = it->second.get();
        if (r != m_hall && r->memberCount() == 0 && r->emptySince() >= 0 &&
            t - r->emptySince() >= m_settings.gracePeriodMs) {
            qCInfo(lcRooms, "game %s: dropped after standing empty", qPrintable(r->id()));
            gameOver(r->id());
            m_directory->removeRoom(r->id());
            it = m_rooms.erase(it);
        } else {
            ++it;
        }
    }
}
