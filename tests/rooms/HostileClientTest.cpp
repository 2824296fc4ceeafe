// The service against a client that means harm, on the in-process links and the hand clock:
// whatever he sends, the others' hall and game go on as before, what reaches them is bounded and
// clean, and the service's log and work stay bounded too.
#include "RoomsTestSupport.h"

#include "platform/ServiceFrame.h"
#include "rooms/GameRoom.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <functional>

using namespace rooms_test;

namespace {

const QString Room1 = QStringLiteral("tor_1");
const QString Game = QStringLiteral("game");
const QString TooFast = QStringLiteral("tooFast");

// A link that speaks raw frames and keeps every answer.
struct RawLink
{
    // The callbacks capture this, so a RawLink has to stay at its address while the link is open;
    // code that keeps many of them holds each through a unique_ptr.
    explicit RawLink(Net& net) : net(net), transport(net.dispatcher.newTransport())
    {
        transport->open(
            {[] {}, [this](const QByteArray& f) { frames.append(f); }, [this] { lost = true; }});
        net.settle();
    }
    void send(const QByteArray& frame)
    {
        transport->sendFrame(frame);
        net.settle();
    }
    // Decodes just the newest frame; empty when none has come.
    std::optional<ServiceFrame::ToClient> last() const
    {
        return frames.isEmpty() ? std::nullopt : ServiceFrame::decodeToClient(frames.back());
    }

    Net& net;
    std::unique_ptr<ServiceTransport> transport;
    QList<QByteArray> frames;
    bool lost = false;
};

// Collects one value from every message of the type. A message too short for the index adds an
// empty text, so the size of the result is still the number of messages, which the flood cases use
// to count notices.
QStringList texts(const std::vector<Received>& got, const QString& type, int index)
{
    QStringList out;
    for (const Received& r : got)
        if (r.type == type)
            out.append(r.values.value(index).toString());
    return out;
}

// True for control characters such as a line break or ESC, and for format characters such as the
// U+202E override. The printable rest of an escape, "[31m", does not count.
bool hasSteering(const QString& s)
{
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

// Ann and Bob in the hall and in a started game of two countries; Eve is the hostile one, in the
// hall and (as a watcher) nowhere else.
struct Hostile
{
    // Ann enters first and sets the map, and the start waits until bob is in. The four reads at
    // the end clear the traffic of the setup, so a check sees only what the attack caused.
    explicit Hostile(RoomsSettings s) : net(s)
    {
        ann = net.user(QStringLiteral("ann"));
        bob = net.user(QStringLiteral("bob"));
        for (User* u : {ann.get(), bob.get()})
            u->enter(hall(), QStringLiteral("hall"), lang(QStringLiteral("en_US")));
        ann->enter(Room1, Game, {});
        ann->send(Room1, QStringLiteral("setw"), {mapBytes(5, 2), 2, 5});
        bob->enter(Room1, Game, {});
        ann->send(Room1, QStringLiteral("start"));
        ann->take(Room1);
        bob->take(Room1);
        ann->take(hall());
        bob->take(hall());
    }
    // Reads away the news of eve's entry before handing her over. In the cases she is a local of
    // the attack and gone when the check runs, so the checks look at what ann received.
    std::unique_ptr<User> eveIn(const QString& name = QStringLiteral("eve"))
    {
        auto eve = net.user(name);
        eve->enter(hall(), QStringLiteral("hall"), lang(QStringLiteral("en_US")));
        ann->take(hall());
        bob->take(hall());
        return eve;
    }
    // Both end their year; answers whether the next one came to both.
    bool yearGoesOn()
    {
        // The year ends once both players are done. The answers are searched for "turn" because
        // chat from a case may still lie among them.
        ann->send(Room1, QStringLiteral("done"));
        bob->send(Room1, QStringLiteral("done"));
        return ann->types(Room1).contains(QStringLiteral("turn")) &&
               bob->types(Room1).contains(QStringLiteral("turn"));
    }

    // Declared before the users, so that it is destroyed after them.
    Net net;
    std::unique_ptr<User> ann, bob;
};

// The small cap and the short sign-in time let the idle link case fill all places and time them
// out by the hand clock.
RoomsSettings hostileSettings()
{
    RoomsSettings s = smallSettings();
    s.signInMs = 5000;
    s.maxUnsigned = 8;
    return s;
}

} // namespace

TEST(HostileClient, TheOthersGoOnAndSeeOnlyWhatIsBoundedAndClean)
{
    struct Case
    {
        const char* what;
        // Runs first and also checks what the attacker himself gets back.
        std::function<void(Hostile&)> attack;
        // Checks what came of it; a case that changes nothing for the others checks nothing.
        std::function<void(Hostile&)> check;
        // No case sets its own value, so even five thousand refused messages may add no more than
        // 2 lines to the log.
        int maxWarnings = 2; // log lines a whole attack may cost
    };
    const std::vector<Case> cases = {
        {"five thousand nicks at once",
         [](Hostile& h) {
             auto eve = h.eveIn();
             // Sends straight on the room's link and settles once after the loop, so the whole
             // flood is under way together.
             for (int i = 0; i < 5000; ++i)
                 eve->rooms.at(hall())->send(QStringLiteral("nick"),
                                             {QStringLiteral("e%1").arg(i)});
             h.net.settle();
             const auto got = eve->take(hall());
             // Each refused nick gets its own notice: with a burst of 3 that makes 4997. Ann sees
             // just the three that passed.
             EXPECT_EQ(texts(got, QStringLiteral("notice"), 0).size(),
                       5000 - h.net.settings.nickBurst);
             EXPECT_EQ(texts(got, QStringLiteral("notice"), 0).value(0), TooFast);
         },
         [](Hostile& h) {
             EXPECT_EQ(texts(h.ann->take(hall()), QStringLiteral("nick"), 1),
                       (QStringList{"e0", "e1", "e2"}));
         }},
        {"a nick again once the window has passed",
         [](Hostile& h) {
             auto eve = h.eveIn();
             // The fourth, "e3", is over the burst and lost for good; moving the clock by one
             // window makes room for "later" but does not bring it back.
             for (int i = 0; i < 4; ++i)
                 eve->send(hall(), QStringLiteral("nick"), {QStringLiteral("e%1").arg(i)});
             h.net.now += h.net.settings.nickWindowMs;
             eve->send(hall(), QStringLiteral("nick"), {QStringLiteral("later")});
         },
         [](Hostile& h) {
             EXPECT_EQ(texts(h.ann->take(hall()), QStringLiteral("nick"), 1),
                       (QStringList{"e0", "e1", "e2", "later"}));
         }},
        {"a thousand chat lines in the hall",
         [](Hostile& h) {
             auto eve = h.eveIn();
             for (int i = 0; i < 1000; ++i)
                 eve->rooms.at(hall())->send(QStringLiteral("chat"), {QStringLiteral("spam")});
             h.net.settle();
             EXPECT_EQ(texts(eve->take(hall()), QStringLiteral("notice"), 0).size(),
                       1000 - h.net.settings.chatBurst);
         },
         [](Hostile& h) {
             EXPECT_EQ(texts(h.ann->take(hall()), QStringLiteral("chat"), 1).size(),
                       h.net.settings.chatBurst);
         }},
        {"the sixth fast line of a game's player",
         [](Hostile& h) {
             // A game room limits chat for its own players too: five lines pass and the sixth
             // earns bob a notice.
             for (int i = 0; i < 6; ++i)
                 h.bob->send(Room1, QStringLiteral("chat"), {QStringLiteral("hi")});
             EXPECT_EQ(texts(h.bob->take(Room1), QStringLiteral("notice"), 0),
                       QStringList{TooFast});
         },
         [](Hostile& h) {
             EXPECT_EQ(texts(h.ann->take(Room1), QStringLiteral("chat"), 1).size(), 5);
         }},
        {"a long chat line in a game room",
         [](Hostile& h) { h.bob->send(Room1, QStringLiteral("chat"), {QString(100000, 'x')}); },
         [](Hostile& h) {
             // Cut to exactly ChatLength characters, with no ellipsis, unlike a nick.
             EXPECT_EQ(texts(h.ann->take(Room1), QStringLiteral("chat"), 1),
                       QStringList{QString(ServiceDefaults::ChatLength, 'x')});
         }},
        {"a sign-in name of control characters, an override and escapes",
         [](Hostile& h) {
             auto eve = h.eveIn(QStringLiteral("e\nve\u202E\x1b[31m") + QChar(0) +
                                QStringLiteral("hidden"));
             // The line break becomes a space; the override, the ESC and the null character
             // vanish. What is printable stays, including "[31m".
             EXPECT_EQ(eve->id, QStringLiteral("e ve[31mhidden"));
             eve->send(hall(), QStringLiteral("chat"), {QStringLiteral("hi")});
         },
         [](Hostile& h) {
             const QStringList from = texts(h.ann->take(hall()), QStringLiteral("chat"), 0);
             // An ASSERT here leaves just this lambda; the loop still goes on to the checks after
             // it.
             ASSERT_EQ(from.size(), 1);
             EXPECT_FALSE(hasSteering(from[0])) << from[0].toStdString();
         }},
        {"a sign-in name of two hundred combining marks and fifty letters",
         [](Hostile& h) {
             auto eve =
                 h.eveIn(QStringLiteral("e") + QString(200, QChar(0x301)) + QString(50, 'v'));
             // Six marks in a row are kept and the rest dropped. With the letter in front and the
             // ellipsis at the end, 1 + 6 + (NickLength - 8) + 1 gives exactly NickLength.
             EXPECT_EQ(eve->id, QStringLiteral("e") + QString(6, QChar(0x301)) +
                                    QString(ServiceDefaults::NickLength - 8, 'v') + QChar(0x2026));
         },
         {}},
        {"a sign-in name of nothing that can be shown",
         [](Hostile& h) {
             auto eve = h.eveIn(QStringLiteral("\u202E\x01\x02"));
             // A name that is empty after cleaning is replaced by a fixed one, since a user needs
             // an id.
             EXPECT_EQ(eve->id, QStringLiteral("player"));
         },
         {}},
        {"nicks that turn round, break lines or show nothing",
         [](Hostile& h) {
             // Three nicks fit the burst of 3, so a missing one is not due to the rate limit. The
             // second has nothing left after cleaning and is not relayed, hence two results.
             auto eve = h.eveIn();
             eve->send(hall(), QStringLiteral("nick"), {QStringLiteral("\u202Elive\n")});
             eve->send(hall(), QStringLiteral("nick"), {QStringLiteral("\x01\u2066")});
             eve->send(hall(), QStringLiteral("nick"),
                       {QStringLiteral("e") + QString(2000, QChar(0x301)) + QString(10000, 'n')});
         },
         [](Hostile& h) {
             EXPECT_EQ(texts(h.ann->take(hall()), QStringLiteral("nick"), 1),
                       (QStringList{"live", QStringLiteral("e") + QString(6, QChar(0x301)) +
                                                QString(ServiceDefaults::NickLength - 8, 'n') +
                                                QChar(0x2026)}));
         }},
        {"more links than the cap that never sign in",
         [](Hostile& h) {
             std::vector<std::unique_ptr<RawLink>> idle;
             for (int i = 0; i < 50; ++i)
                 idle.push_back(std::make_unique<RawLink>(h.net));
             // 50 links ask for a place, but just 8 unsigned ones are kept: with ann and bob that
             // makes 10 sessions.
             EXPECT_EQ(h.net.service.sessionCount(), 2 + h.net.settings.maxUnsigned);
             // A player still signs in while they hold their places ...
             auto dan = h.net.user(QStringLiteral("dan"));
             // An empty id means that dan was not signed in: his link needs an unsigned place as
             // well, and all 8 are taken.
             EXPECT_TRUE(dan->id.isEmpty());
             // ... once the others have timed out.
             h.net.now += h.net.settings.signInMs;
             // The time limit is applied by the sweep, so moving the clock alone would close
             // nothing.
             h.net.service.sweep();
             h.net.settle();
             EXPECT_EQ(h.net.service.sessionCount(), 2);
             // All 50 have lost their link by now, both those over the cap and those that timed
             // out.
             for (const auto& l : idle)
                 EXPECT_TRUE(l->lost);
             auto cat = h.net.user(QStringLiteral("cat"));
             EXPECT_EQ(cat->id, QStringLiteral("cat"));
         },
         {}},
        {"a malformed request with a sound request id",
         [](Hostile& h) {
             auto eve = h.eveIn();
             RawLink raw(h.net);
             // The frame is valid CBOR with a readable request id, 7, but 42 stands where a text
             // belongs. The answer must carry that 7, so that a client can tell which of its
             // requests failed.
             raw.send(QCborValue(QCborArray{"join", 7, 42, QCborMap{}}).toCbor());
             const auto answer = raw.last();
             // Has to hold before the lines below, which open the optional and read the Failed
             // alternative.
             ASSERT_TRUE(answer && std::holds_alternative<ServiceFrame::Failed>(*answer));
             EXPECT_EQ(std::get<ServiceFrame::Failed>(*answer).request, 7);
             EXPECT_TRUE(
                 std::get<ServiceFrame::Failed>(*answer).error.contains(QStringLiteral("join")));
         },
         {}},
        {"a room id with a line break and an escape",
         [](Hostile& h) {
             auto eve = h.eveIn();
             // A bad room id is refused outright, whereas a bad name is cleaned and used.
             EXPECT_FALSE(eve->enter(QStringLiteral("tor_\n\x1b[2J"), Game, {}));
             EXPECT_FALSE(eve->error.isEmpty());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that no rate limit or lost link carries over.
        Hostile h(hostileSettings());
        // Taken after the setup, so its log lines are not charged to the attack.
        const int warningsBefore = warnings();
        c.attack(h);
        // A case written with {} has an empty function here, and calling that would throw.
        if (c.check)
            c.check(h);
        EXPECT_LE(warnings() - warningsBefore, c.maxWarnings);
        // The others' game and hall go on as before.
        h.net.now += 60'000; // past every window
        EXPECT_TRUE(h.yearGoesOn());
        h.bob->send(hall(), QStringLiteral("chat"), {QStringLiteral("still here")});
        // Filtering by type passes over leftover nicks and exits, so exactly bob's one line must
        // remain.
        EXPECT_EQ(texts(h.ann->take(hall()), QStringLiteral("chat"), 1), QStringList{"still here"});
    }
}
