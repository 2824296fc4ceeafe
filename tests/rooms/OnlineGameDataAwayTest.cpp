// The game room's word on a player whose link dropped, and the service's notices, as the app's
// room object takes them.
#include "net/OnlineGameData.h"
#include "platform/ServiceConnection.h"
#include "utils/Str.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace {

// A room link that the test speaks for.
struct FakeRoomLink : ServiceConnection
{
    bool isConnected() const override { return true; }
    void send(const QString& type, const QVariantList&) override { sent << type; }
    void addHandler(const QString& type, Handler h) override { handlers[type] = std::move(h); }
    void removeHandler(const QString& type) override { handlers.erase(type); }
    // Calls the handler directly, so its effects are there on return and the tests need no event
    // loop. A type without a handler is dropped in silence.
    void deliver(const QString& type, const QVariantList& values)
    {
        if (const auto it = handlers.find(type); it != handlers.end())
            it->second(values);
    }
    std::map<QString, Handler> handlers;
    QStringList sent;
};

struct InRoom
{
    InRoom()
    {
        // The notice texts are compared in English, so the language must not depend on the
        // machine.
        Str::setLocaleChain({QStringLiteral("en_US")});
        // The first value is the player's own id, then come pairs of id and nick: ann, bob and cy
        // make three users.
        link.deliver("init", {"ann", "ann", "Ann", "bob", "Bob", "cy", "Cy"});
    }
    // Gives null for a user the room does not list, which is how the tests see that someone has
    // left.
    PlayerInfo* player(const QString& id) const
    {
        const auto it = room.players().find(id);
        return it == room.players().end() ? nullptr : it->second.data();
    }
    // The order of these three matters: the room is built with the link's address and the spy with
    // the room's, and they are destroyed in reverse.
    FakeRoomLink link;
    OnlineGameData room{&link};
    QSignalSpy lines{&room, &OnlineGameData::line};
};

} // namespace

TEST(OnlineGameDataAway, APlayerAwayKeepsHisSeatUntilHeComesBackOrLeaves)
{
    InRoom r;
    PlayerInfo* bob = r.player("bob");
    ASSERT_TRUE(bob);
    EXPECT_FALSE(bob->away());
    QSignalSpy changed(bob, &PlayerInfo::changed);

    // message, values, whether bob is listed afterwards and away
    struct Step
    {
        const char* type;
        QVariantList values;
        bool listed;
        bool away;
    };
    // The steps build on each other in one room, so each row gives bob's state after all the
    // messages up to it.
    const Step steps[] = {
        {"away", {"bob"}, true, true},
        {"away", {"nobody"}, true, true}, // a user the room does not list changes nothing
        {"pldone", {"bob"}, true, true},  // his year's moves stand while he is gone
        {"join", {"bob", "Bob"}, true, false},
        {"away", {"bob"}, true, true},
        {"exit", {"bob"}, false, false},
    };
    for (const Step& s : steps) {
        r.link.deliver(s.type, s.values);
        // Looked up again at every step, since the record is no longer listed after "exit" and the
        // earlier pointer must not be relied on.
        PlayerInfo* now = r.player("bob");
        EXPECT_EQ(now != nullptr, s.listed) << s.type;
        if (now)
            EXPECT_EQ(now->away(), s.away) << s.type;
    }
    // The three changes are away, back and away again; more signals are allowed.
    EXPECT_GE(changed.size(), 3) << "the wait panel hears each change of the record it shows";
    EXPECT_EQ(r.room.usersOnline(), 2);
    EXPECT_TRUE(r.player("ann") && !r.player("ann")->away());
    EXPECT_TRUE(r.player("cy") && !r.player("cy")->away());
}

TEST(OnlineGameDataAway, ComingBackKeepsTheRecordAndWhatHeHadDone)
{
    InRoom r;
    // A `QPointer` turns null when its object is deleted, so the comparison below shows that the
    // same record was kept, not a new one made at the old address.
    const QPointer<PlayerInfo> bob = r.player("bob");
    r.link.deliver("pldone", {"bob"});
    r.link.deliver("away", {"bob"});
    // Returning under a new nick updates the name, while the finished turn reported before the
    // link dropped stays.
    r.link.deliver("join", {"bob", "Bobby"});
    ASSERT_EQ(r.player("bob"), bob.data());
    EXPECT_FALSE(bob->away());
    EXPECT_TRUE(bob->TurnDone());
    EXPECT_EQ(bob->nick(), QStringLiteral("Bobby"));
    EXPECT_EQ(r.room.usersOnline(), 3);
}

TEST(OnlineGameDataAway, OnlyKnownNoticesReachTheChat)
{
    InRoom r;
    // notice, the line it gives (none for one this app does not know)
    const std::pair<const char*, QString> notices[] = {
        {"notsaved", QStringLiteral("The service cannot save this game: if it stops, the game is "
                                    "lost")},
        {"tooFast", QStringLiteral("Too fast: wait a moment before you write again")},
        {"diskfull", QString()},
        {"", QString()},
        {"NOTSAVED", QString()},
    };
    // An empty text stands for a notice that must give no line; the match is exact, so "NOTSAVED"
    // is unknown too. `value(0)` yields an empty value if no line came, so the check fails instead
    // of crashing.
    for (const auto& [notice, text] : notices) {
        r.lines.clear();
        r.link.deliver("notice", {QString::fromLatin1(notice)});
        if (text.isEmpty())
            EXPECT_TRUE(r.lines.isEmpty()) << notice;
        else
            EXPECT_EQ(r.lines.value(0).value(0).toString(), text) << notice;
        EXPECT_EQ(r.room.usersOnline(), 3) << notice;
    }
    // A notice not of its shape is dropped whole.
    r.lines.clear();
    // First a number where text is due, then a known notice with one value too many, then a user
    // id that is a number.
    r.link.deliver("notice", {qint32(1)});
    r.link.deliver("notice", {"notsaved", "extra"});
    r.link.deliver("away", {qint32(2)});
    EXPECT_TRUE(r.lines.isEmpty());
}

TEST(OnlineGameDataAway, AfterCloseNothingIsHeard)
{
    InRoom r;
    // The link's own table is examined afterwards, because a handler left in it could still call
    // into a closed room.
    r.room.close();
    EXPECT_TRUE(r.link.handlers.empty()) << "every handler, the two new ones too, is removed";
}
