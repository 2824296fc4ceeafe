// The online session on its own: why a connection fails, the pauses between the tries after a
// dropped link, and players brought back into their hall and game by the session alone.
#include "net/OnlineSession.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "net/OnlinePrefs.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

using namespace rooms_test;

namespace {

using Status = OnlineSession::Status;
using Failure = OnlineSession::Failure;

// Holds the player's settings in plain public fields, so a test can rename the player in mid-run
// and read back what the session stored through setLastGame().
class MemoryPrefs : public OnlinePrefs
{
public:
    // Inside the initializer list "name" is the argument, not the member. The device follows from
    // it: "ann" gives "ann-dev", so two objects made with one name share a device as well.
    explicit MemoryPrefs(const QString& name) : name(name), device(name + QStringLiteral("-dev")) {}
    QString playerName() const override { return name; }
    void setPlayerName(const QString& n) override { name = n; }
    QString deviceId() const override { return device; }
    QString lang() const override { return QStringLiteral("en_US"); }
    QString lastGameId() const override { return lastGame; }
    int lastGameCountry() const override { return lastCountry; }
    void setLastGame(const QString& id, int country) override
    {
        lastGame = id;
        lastCountry = country;
    }
    QString name, device, lastGame;
    int lastCountry = 0;
};

// The session's pauses, ended by hand.
struct Waits
{
    // A pause has no kind of its own. A length equal to kAnswerTimeoutMs marks an answer's
    // timeout, and any other length is taken for the pause before a try.
    struct Wait
    {
        int ms;
        std::function<void()> then;
    };
    // The returned function holds a pointer to this object, so a Waits must stay where it is while
    // a session can still call it. No clock runs here: a callback waits in the list until end() or
    // a test calls it.
    OnlineSession::Waiter waiter()
    {
        return [this](int ms, std::function<void()> then) {
            // Kept apart from the list because end() erases from the list only, so the history of
            // lengths survives the pauses it describes.
            asked.push_back(ms);
            list.push_back({ms, std::move(then)});
        };
    }
    // Ends the latest pause of this kind: an answer's timeout, or the pause before a try.
    bool end(bool timeout)
    {
        // Searched from the newest backwards, since the timeouts of requests that were answered
        // long ago are still in the list; nothing takes them out when the answer comes.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((it->ms == OnlineSession::kAnswerTimeoutMs) == timeout) {
                // Copied out and erased before the call: the callback may ask for another pause,
                // and that push_back could move the list's storage under the iterator and the
                // running function.
                const auto then = it->then;
                // A reverse iterator's base() lies one element further on, so it is advanced
                // first. With three waits and the last one found, base() is the end and
                // next(it).base() is index 2, the element itself.
                list.erase(std::next(it).base());
                then();
                return true;
            }
        return false;
    }
    // Every pause before a try that the session asked for.
    std::vector<int> retryPauses() const
    {
        // Built from the history and not from the list, so pauses that have already ended count
        // too, in the order they were asked for.
        std::vector<int> out;
        for (int ms : asked)
            if (ms != OnlineSession::kAnswerTimeoutMs)
                out.push_back(ms);
        return out;
    }
    // Drops pending callbacks without running them and forgets the history, so that a later
    // retryPauses() shows only what was asked for since.
    void clear()
    {
        list.clear();
        asked.clear();
    }
    std::vector<Wait> list;
    std::vector<int> asked;
};

// A transport the test speaks for the service through, frame by frame.
class ScriptedTransport : public ServiceTransport
{
public:
    // Takes the callbacks and calls none of them: the connection hangs until the test calls
    // events.opened(), loses the link or ends the timeout.
    void open(Events e) override
    {
        events = std::move(e);
        ++opens;
    }
    void sendFrame(const QByteArray& frame) override
    {
        // Read back from bytes as a service would read it. A frame that does not decode leaves no
        // trace in the list, so a test looking for it finds nothing.
        if (auto f = ServiceFrame::decodeToService(frame))
            sent.push_back(*f);
    }
    // With the callbacks gone, a later answer() or lose() reaches nobody.
    void close() override { events = {}; }
    Loss lastLoss() const override { return loss; }

    // The request id of the last frame of that kind the client sent.
    template <class Frame>
    qint32 lastRequest() const
    {
        // Newest first, so after a repeated request the test answers the latest one and not its
        // predecessor.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (const auto* f = std::get_if<Frame>(&*it))
                return f->request;
        // Zero stands for "no such frame was sent"; the listing test relies on this when it
        // asserts that the id is not zero.
        return 0;
    }
    void answer(const ServiceFrame::ToClient& frame)
    {
        // Goes through the encoded form, so the client's own decoding is part of what is tested.
        // After close() the callback is empty and the frame is dropped.
        if (events.frame)
            events.frame(ServiceFrame::encode(frame));
    }
    void lose(Loss why)
    {
        // Set before the callback runs, so that lastLoss() already gives this reason when it is
        // asked from inside the callback.
        loss = why;
        // The callback is moved out before it is called. One opening therefore reports at most one
        // loss, and a callback that closes or reopens the transport does not destroy the function
        // it is running in.
        if (const auto lost = std::exchange(events.lost, {}))
            lost();
    }

    Events events;
    std::vector<ServiceFrame::ToService> sent;
    Loss loss = Loss::Dropped;
    int opens = 0;
};

// One player, with a client and a session of his own and a game his room plays into.
struct Player
{
    // Members are built in the order they are declared, so the session gets a client and settings
    // that already exist, and the Player must stay in place because the session keeps working with
    // their addresses.
    Player(Net& net, const QString& name)
        : prefs(name), client(net.dispatcher.newTransport()), session(&client, &prefs)
    {
        session.keepApart(&game);
        // Done in the body because waits is declared after the session and does not exist yet
        // while the session is being built.
        session.setWaiter(waits.waiter());
    }
    MemoryPrefs prefs;
    ServiceClient client;
    Game game;
    OnlineSession session;
    Waits waits;
};

} // namespace

// Each case starts with a client and session of its own, opens it, lets a script play the service
// and then compares all four things the session says about its state.
TEST(OnlineSession, AFailedConnectionSaysWhy)
{
    using Loss = ServiceTransport::Loss;
    // What the service does after the player opens the lobby, and what the session shows then.
    struct Case
    {
        const char* what;
        std::function<void(ScriptedTransport&, Waits&)> service;
        Status status;
        Failure failure;
        QString refusal;
        // What the session says did not answer, when it timed out.
        OnlineSession::Awaited unanswered = OnlineSession::Awaited::Nothing;
    };
    using Awaited = OnlineSession::Awaited;
    // The order matters: every answer needs the id of a request that the client sends only after
    // the step before it. Opening the link brings the sign-in, its answer brings the CreateRoom
    // for the hall, and the hall is joined as room 1.
    const auto signedIn = [](ScriptedTransport& t) {
        t.events.opened();
        t.answer(ServiceFrame::SignedIn{t.lastRequest<ServiceFrame::SignIn>(), "ann"});
        t.answer(ServiceFrame::Joined{t.lastRequest<ServiceFrame::CreateRoom>(), 1,
                                      QString::fromLatin1(ServiceDefaults::HallId)});
    };
    const Case cases[] = {
        {"nothing listens",
         [](ScriptedTransport& t, Waits&) { t.lose(Loss::Dropped); },
         Status::Failed,
         Failure::CouldNotConnect,
         {}},
        {"the handshake never comes",
         [](ScriptedTransport&, Waits& w) { w.end(true); },
         Status::Failed,
         Failure::TimedOut,
         {},
         Awaited::Connection},
        {"the sign-in is not answered",
         [](ScriptedTransport& t, Waits& w) {
             // With the link open, the wait that counts is the one for the sign-in. end() takes
             // the latest timeout, so an older one from the connecting stage does not get in the
             // way.
             t.events.opened();
             w.end(true);
         },
         Status::Failed,
         Failure::TimedOut,
         {},
         Awaited::SignIn},
        {"the sign-in is refused",
         [](ScriptedTransport& t, Waits&) {
             t.events.opened();
             // The text of the refusal has to come out unchanged in refusal(), unlike a timeout or
             // a lost link, which leave it empty.
             t.answer(ServiceFrame::Failed{t.lastRequest<ServiceFrame::SignIn>(), "too many"});
         },
         Status::Failed, Failure::Refused, QStringLiteral("too many")},
        {"the hall join is not answered",
         [](ScriptedTransport& t, Waits& w) {
             t.events.opened();
             // The sign-in is answered but the CreateRoom it brings is not, so the same timeout
             // now has to name the hall as what stayed silent.
             t.answer(ServiceFrame::SignedIn{t.lastRequest<ServiceFrame::SignIn>(), "ann"});
             w.end(true);
         },
         Status::Failed,
         Failure::TimedOut,
         {},
         Awaited::Hall},
        {"in the lobby",
         [&](ScriptedTransport& t, Waits&) { signedIn(t); },
         Status::SignedIn,
         Failure::None,
         {}},
        {"a frame too big in the lobby",
         [&](ScriptedTransport& t, Waits&) {
             signedIn(t);
             // Unlike a dropped link, this loss ends in Failed even from the lobby, with no new
             // try.
             t.lose(Loss::FrameTooBig);
         },
         Status::Failed,
         Failure::FrameTooBig,
         {}},
        {"the hall closed by the service",
         [&](ScriptedTransport& t, Waits&) {
             signedIn(t);
             // The 1 is the room number that the Joined answer in signedIn gave to the hall; the
             // refusal shown for it is the word "closed".
             t.answer(ServiceFrame::Closed{1});
         },
         Status::Failed, Failure::Refused, QStringLiteral("closed")},
        {"a link lost in the lobby",
         [&](ScriptedTransport& t, Waits&) {
             signedIn(t);
             // The same loss as in the first case, but after the lobby was reached: there it means
             // CouldNotConnect and the end, here LinkLost and a new try.
             t.lose(Loss::Dropped);
         },
         Status::Reconnecting,
         Failure::LinkLost,
         {}},
    };
    for (const Case& c : cases) {
        // The client takes ownership, so the reference below is good only while the client lives.
        // Both are local to one round of the loop.
        auto owned = std::make_unique<ScriptedTransport>();
        ScriptedTransport& transport = *owned;
        ServiceClient client(std::move(owned));
        MemoryPrefs prefs(QStringLiteral("ann"));
        OnlineSession session(&client, &prefs);
        Waits waits;
        session.setWaiter(waits.waiter());
        session.open();
        // The scripted transport has answered nothing yet, so open() must return at once with the
        // connection still pending.
        EXPECT_EQ(session.status(), Status::Connecting) << c.what;
        c.service(transport, waits);
        EXPECT_EQ(session.status(), c.status) << c.what;
        EXPECT_EQ(session.failure(), c.failure) << c.what;
        EXPECT_EQ(session.refusal(), c.refusal) << c.what;
        EXPECT_EQ(session.unanswered(), c.unanswered) << c.what;
    }
}

// The lobby outlives a listing that nobody answers: the session says so, ignores the answer if it
// comes too late, and recovers with the next listing.
TEST(OnlineSession, AnUnansweredListingIsGivenUpAndSaidWhileTheLobbyStays)
{
    auto owned = std::make_unique<ScriptedTransport>();
    ScriptedTransport& t = *owned;
    ServiceClient client(std::move(owned));
    MemoryPrefs prefs(QStringLiteral("ann"));
    OnlineSession session(&client, &prefs);
    Waits waits;
    session.setWaiter(waits.waiter());
    session.open();
    t.events.opened();
    t.answer(ServiceFrame::SignedIn{t.lastRequest<ServiceFrame::SignIn>(), "ann"});
    t.answer(ServiceFrame::Joined{t.lastRequest<ServiceFrame::CreateRoom>(), 1,
                                  QString::fromLatin1(ServiceDefaults::HallId)});
    ASSERT_EQ(session.status(), Status::SignedIn);
    // The test has not asked for a listing yet, so this request is one the session sent by itself
    // on reaching the hall.
    const qint32 first = t.lastRequest<ServiceFrame::ListRooms>();
    ASSERT_NE(first, 0);
    // Attached after the sign-in, so the count covers only the signal that giving up the listing
    // sends.
    QSignalSpy said(&session, &OnlineSession::listingChanged);
    ASSERT_TRUE(waits.end(true));
    EXPECT_TRUE(session.listingUnanswered());
    EXPECT_EQ(said.count(), 1);
    EXPECT_EQ(session.status(), Status::SignedIn) << "a silent listing is no lost lobby";
    // The late answer of the given-up listing lists nothing.
    ServiceFrame::RoomListing late;
    // A complete entry on purpose. The same one is listed further down under the second request,
    // which shows that it is ignored here for its request id and not for its content.
    late.id = QStringLiteral("tor_late");
    late.users = 1;
    late.roomData = {{"owner", "bob"}, {"nick", "Bob"}, {"cntr", 2}, {"size", 30}};
    t.answer(ServiceFrame::Listed{first, {late}});
    EXPECT_TRUE(session.lobby()->games().empty());
    // The next listing that comes back clears the word.
    session.askRooms();
    // A new id is what lets the client tell the answer it still waits for from the one it gave up.
    const qint32 second = t.lastRequest<ServiceFrame::ListRooms>();
    ASSERT_NE(second, first);
    t.answer(ServiceFrame::Listed{second, {late}});
    EXPECT_FALSE(session.listingUnanswered());
    EXPECT_EQ(session.lobby()->games().size(), 1u);
    // Its own timeout, still in the queue, finds nothing to give up.
    ASSERT_TRUE(waits.end(true));
    EXPECT_FALSE(session.listingUnanswered());
}

TEST(OnlineSession, SignsInWithTheNameAndDeviceAndJoinsTheHallWithTheCurrentNick)
{
    auto owned = std::make_unique<ScriptedTransport>();
    ScriptedTransport& t = *owned;
    ServiceClient client(std::move(owned));
    MemoryPrefs prefs(QStringLiteral("ann"));
    OnlineSession session(&client, &prefs);
    Waits waits;
    session.setWaiter(waits.waiter());
    // Changed after the session was built but before it opens, so the checks below hold only if
    // the name is read at open() and not kept from the constructor.
    prefs.name = QStringLiteral("Annie"); // renamed since the last run
    session.open();
    t.events.opened();
    ASSERT_FALSE(t.sent.empty());
    // The front of the list, so the sign-in must also be the very first frame on the new link.
    const auto* signIn = std::get_if<ServiceFrame::SignIn>(&t.sent.front());
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->args.value("userId").toString(), QStringLiteral("Annie"));
    // The device, and this run of the app: a second window on the same store is another run.
    const QString device = signIn->args.value("deviceID").toString();
    EXPECT_TRUE(device.startsWith(QStringLiteral("ann-dev/"))) << device.toStdString();
    // "ann-dev/" is 8 characters long, so a longer text proves that something follows the slash.
    EXPECT_GT(device.size(), 8);
    t.answer(ServiceFrame::SignedIn{signIn->request, "Annie"});
    // The last frame after the answer is the hall's CreateRoom, whose join data carries the nick
    // and language that the others in the hall get to know.
    const auto* hall = std::get_if<ServiceFrame::CreateRoom>(&t.sent.back());
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->joinData.value("nick").toString(), QStringLiteral("Annie"));
    EXPECT_EQ(hall->joinData.value("lang").toString(), QStringLiteral("en_US"));
}

TEST(OnlineSession, TheTriesPauseLongerEachTimeUpToHalfAMinuteAndStartOverAfterASuccess)
{
    Net net;
    Player ann(net, QStringLiteral("ann"));
    ann.session.open();
    net.settle();
    ASSERT_EQ(ann.session.status(), Status::SignedIn);
    constexpr int kLink = 1;

    // The service takes nothing in: every try's sign-in goes unanswered.
    net.dispatcher.cut(kLink);
    net.dispatcher.hold(kLink, true);
    EXPECT_EQ(ann.session.status(), Status::Reconnecting);
    EXPECT_EQ(ann.session.failure(), Failure::LinkLost);
    // The cut has already asked for the first pause. Each of the seven rounds ends one pause and
    // lets its try time out, which asks for the next, so eight pauses are on record afterwards.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(ann.waits.end(false)) << i; // the pause ends: a try
        net.settle();
        EXPECT_EQ(ann.session.status(), Status::Reconnecting) << i;
        ASSERT_TRUE(ann.waits.end(true)) << i; // no answer within 15 s
        // The reason moves from the lost link to the silence of the latest try, while the status
        // stays Reconnecting.
        EXPECT_EQ(ann.session.failure(), Failure::TimedOut) << i;
    }
    // The pause doubles from 1000 to 16000; the next doubling would be 32000 and is held at 30000
    // from then on.
    EXPECT_EQ(ann.waits.retryPauses(),
              (std::vector<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));

    // The service answers again: the next try brings the player back into the hall, and the
    // next drop begins with the short pause again.
    net.dispatcher.hold(kLink, false);
    net.settle();
    // Ends the eighth pause, which the last failed try left pending.
    ASSERT_TRUE(ann.waits.end(false));
    net.settle();
    ASSERT_EQ(ann.session.status(), Status::SignedIn);
    ASSERT_TRUE(ann.session.lobby());
    EXPECT_TRUE(ann.session.lobby()->isConnected());
    // Without this the eight pauses from before would still be listed, and the check after the
    // next cut could not show that the count starts over.
    ann.waits.clear();
    net.dispatcher.cut(kLink);
    EXPECT_EQ(ann.waits.retryPauses(), std::vector<int>{1000});
}

TEST(OnlineSession, AfterFailedTriesTheNextOneThatGetsThroughBringsThePlayerBack)
{
    Net net;
    Player ann(net, QStringLiteral("ann"));
    ann.session.open();
    net.settle();
    constexpr int kLink = 1;
    // The three rounds share one session, so each also checks that the return in the round before
    // left it fit to lose its link again.
    for (int failures : {0, 1, 3}) {
        net.dispatcher.cut(kLink);
        for (int i = 0; i < failures; ++i) {
            // The service is away: the link does not even open.
            ASSERT_TRUE(ann.waits.end(false));
            // No settle() between the end of the pause and this cut: the try has started, but the
            // event loop had no chance to open its link.
            net.dispatcher.cut(kLink);
            EXPECT_EQ(ann.session.status(), Status::Reconnecting) << failures;
        }
        ASSERT_TRUE(ann.waits.end(false));
        net.settle();
        EXPECT_EQ(ann.session.status(), Status::SignedIn) << failures;
        ASSERT_TRUE(ann.session.lobby()) << failures;
        EXPECT_TRUE(ann.session.lobby()->isConnected()) << failures;
        // The plain name again, without a number added, so the returning player is not taken for a
        // second one beside his own old session.
        EXPECT_EQ(ann.client.userId(), QStringLiteral("ann")) << failures;
        // Throws away leftover timeouts and pauses, so the next round's end() finds only what that
        // round asked for.
        ann.waits.clear();
    }
}

TEST(OnlineSession, ALeaveWhileTryingStopsTheTries)
{
    // leave the room (the game screen's Leave), or end online play (the main menu)
    for (bool end : {false, true}) {
        Net net;
        Player ann(net, QStringLiteral("ann"));
        // DecodeWorldOnline takes the number of countries before the size: 2 countries on a map of
        // size 6. The world is set before createGame(), as the creator's game supplies the map.
        ann.game.setWorld(World::DecodeWorldOnline(mapBytes(6, 2), 2, 6));
        ann.session.open();
        net.settle();
        ann.session.createGame(QStringLiteral("tor_5"));
        net.settle();
        ASSERT_EQ(ann.session.status(), Status::InRoom) << end;
        // Leaves the pause before the first try pending, which is the callback that must do
        // nothing once the player has left.
        net.dispatcher.cut(1);
        ASSERT_EQ(ann.session.status(), Status::Reconnecting) << end;
        if (end)
            ann.session.stop();
        else
            ann.session.leaveRoom();
        EXPECT_EQ(ann.session.status(), Status::Offline) << end;
        // Counted after leaving, so a link opened by any callback run below would show as a
        // difference.
        const int links = net.dispatcher.linkCount();
        // Runs everything still pending, timeouts and pauses alike, and goes on until the list is
        // empty, so a callback that asks for another pause is followed too. Each is erased before
        // its call because the call may add to the list.
        while (!ann.waits.list.empty()) {
            const auto then = ann.waits.list.front().then;
            ann.waits.list.erase(ann.waits.list.begin());
            then();
        }
        net.settle();
        EXPECT_EQ(ann.session.status(), Status::Offline) << end;
        EXPECT_FALSE(ann.client.isSignedIn()) << end;
        EXPECT_EQ(net.dispatcher.linkCount(), links) << end;
        // The service must have let go as well, so no session of a player who left stays behind
        // there.
        EXPECT_EQ(net.service.sessionCount(), 0) << end;
    }
}

TEST(OnlineSession, DroppedPlayersComeBackIntoTheirGameAndYearByThemselves)
{
    Net net;
    Player ann(net, QStringLiteral("ann"));
    Player bob(net, QStringLiteral("bob"));
    // Short real pauses: the tries run from the event loop alone.
    for (Player* p : {&ann, &bob})
        p->session.setWaiter([p](int ms, std::function<void()> then) {
            // Only the pauses before a try are cut to 1 ms; timeouts keep their real length, so a
            // slow answer is not mistaken for a missing one. With the session as context, a timer
            // that outlives it does not fire.
            QTimer::singleShot(ms == OnlineSession::kAnswerTimeoutMs ? ms : 1, &p->session,
                               std::move(then));
        });
    // Turns the event loop until the condition holds or 5 seconds have passed. The condition is
    // asked once more at the end, so running out of time gives false instead of a hang.
    const auto runUntil = [&](const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000)
            net.settle();
        return done();
    };
    // Only ann sets a world, because she creates the game; bob's game has to get its map from the
    // room.
    ann.game.setWorld(World::DecodeWorldOnline(mapBytes(6, 2), 2, 6));
    ann.session.open();
    bob.session.open();
    ASSERT_TRUE(runUntil([&] {
        return ann.session.status() == Status::SignedIn && bob.session.status() == Status::SignedIn;
    }));
    const QString id = QStringLiteral("tor_42");
    ann.session.createGame(id);
    // Lets the room come into being before bob asks to join it.
    net.settle();
    bob.session.joinGame(id);
    net.settle();
    ASSERT_EQ(bob.session.status(), Status::InRoom);
    ASSERT_TRUE(ann.session.room() && ann.session.room()->canStart());
    ann.session.room()->sendStart();
    ASSERT_TRUE(
        runUntil([&] { return ann.session.room()->playing() && bob.session.room()->playing(); }));
    // One year played.
    const int first = ann.game.curYear();
    ann.session.room()->sendTurnDone();
    bob.session.room()->sendTurnDone();
    ASSERT_TRUE(runUntil([&] { return ann.game.curYear() > first && bob.game.curYear() > first; }));
    const int year = ann.game.curYear();
    // Noted to be compared after the drop. They must differ, or a return into the wrong country
    // would go unnoticed.
    const int annCountry = ann.game.curTurn(), bobCountry = bob.game.curTurn();
    ASSERT_NE(annCountry, bobCountry);
    EXPECT_EQ(ann.prefs.lastGame, id);
    EXPECT_EQ(ann.prefs.lastCountry, annCountry);
    // These two pointers are kept only to compare identity later: a rebuilt room or a reloaded
    // world would have another address.
    OnlineGameData* annRoom = ann.session.room();
    const World* annWorld = ann.game.world();

    // Every link drops at once mid-year; nothing but the event loop brings them back.
    net.dispatcher.cut(1);
    // Both links are cut before the event loop runs again, so neither player can come back while
    // the other is still connected.
    net.dispatcher.cut(2);
    EXPECT_EQ(ann.session.status(), Status::Reconnecting);
    EXPECT_EQ(bob.session.status(), Status::Reconnecting);
    // InRoom alone is not enough; the room must also be connected, or the turn messages sent below
    // could go nowhere.
    ASSERT_TRUE(runUntil([&] {
        return ann.session.status() == Status::InRoom && bob.session.status() == Status::InRoom &&
               ann.session.room()->isConnected() && bob.session.room()->isConnected();
    }));
    EXPECT_EQ(ann.session.room(), annRoom) << "the room object goes on with the new connection";
    EXPECT_EQ(ann.game.world(), annWorld) << "the running world stays";
    EXPECT_EQ(ann.game.curYear(), year);
    EXPECT_EQ(bob.game.curYear(), year);
    EXPECT_EQ(ann.game.curTurn(), annCountry);
    EXPECT_EQ(bob.game.curTurn(), bobCountry);

    // The same game goes on: both end the year and both get the next one.
    ann.session.room()->sendTurnDone();
    bob.session.room()->sendTurnDone();
    // Reaching a later year proves that both rooms still send and receive after the return, which
    // the unchanged values above could not show.
    EXPECT_TRUE(runUntil([&] { return ann.game.curYear() > year && bob.game.curYear() > year; }));
}

TEST(OnlineSession, TwoWindowsOnOneStoreStayInSideBySide)
{
    // The same name and device: two windows of one player on a desktop, or two runs of the app.
    Net net;
    Player first(net, QStringLiteral("ann"));
    Player second(net, QStringLiteral("ann"));
    // The first window is signed in before the second opens, so it is certain which of them gets
    // the plain name.
    first.session.open();
    net.settle();
    ASSERT_EQ(first.session.status(), Status::SignedIn);
    second.session.open();
    // Several rounds, so that if the two pushed each other out in turn, it would have time to
    // show.
    for (int i = 0; i < 5; ++i)
        net.settle();
    EXPECT_EQ(first.session.status(), Status::SignedIn) << "the second did not push it out";
    EXPECT_EQ(second.session.status(), Status::SignedIn);
    EXPECT_EQ(first.client.userId(), QStringLiteral("ann"));
    EXPECT_EQ(second.client.userId(), QStringLiteral("ann (2)"));
    // The history shows even a short loss: a session that was pushed out and had already come back
    // would have the right status but a pause of another length on record.
    for (int ms : first.waits.asked)
        EXPECT_EQ(ms, OnlineSession::kAnswerTimeoutMs) << "no pause before a new try";
}
