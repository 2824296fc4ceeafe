/*
 * Drives simulated users through the hall room and compares, message by message, what each of them
 * receives. Each test builds its own Net, signs users in by name and lets them enter rooms, send
 * or lose their link; the messages they get pile up per room until the test reads them. Reading
 * with take() or types() also empties the pile, so the bare take() calls are there to clear out
 * earlier traffic before the step under test. Time comes from the net's hand clock where rate
 * limits are checked, and from the real event loop where paced delivery is.
 */
#include "RoomsTestSupport.h"

#include <QTest>

#include <functional>

using namespace rooms_test;

namespace {

// Gives the values of the first message of the type and ignores later ones. A missing message and
// one without values both come back as an empty list, so a caller that indexes the result relies
// on the message having arrived.
QVariantList values(const std::vector<Received>& got, const QString& type)
{
    for (const Received& r : got)
        if (r.type == type)
            return r.values;
    return {};
}

} // namespace

TEST(Hall, InitListsEveryoneAndTheOthersHearOfComingsAndGoings)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ASSERT_TRUE(ann->enter(hall(), QStringLiteral("hall"), lang(QStringLiteral("de_DE"))));
    // "init" starts with the receiver's own id, followed by four values per member: id, shown
    // nick, language and whether he is in a game room. Without a nick in the join data the nick is
    // the id.
    EXPECT_EQ(values(ann->take(hall()), QStringLiteral("init")),
              (QVariantList{"ann", "ann", "ann", "de_DE", false}));

    ASSERT_TRUE(bob->enter(hall(), QStringLiteral("hall"), {}));
    const auto bobGot = bob->take(hall());
    ASSERT_EQ(bobGot.size(), 1u);
    EXPECT_EQ(bobGot[0].type, QStringLiteral("init"));
    // Nine values: bob's id, then 4 for ann and 4 for bob himself, in the order they entered. Join
    // data without a language shows as "not_selected".
    EXPECT_EQ(bobGot[0].values, (QVariantList{"bob", "ann", "ann", "de_DE", false, "bob", "bob",
                                              "not_selected", false}));
    // Ann's own "init" was read above, so the single message left is about bob. A "join" carries
    // id, nick and language but no game flag, unlike an entry in "init".
    const auto annGot = ann->take(hall());
    ASSERT_EQ(annGot.size(), 1u);
    EXPECT_EQ(annGot[0].type, QStringLiteral("join"));
    EXPECT_EQ(annGot[0].values, (QVariantList{"bob", "bob", "not_selected"}));

    bob->leave(hall());
    // The one who leaves gets no "exit" of his own; it goes to those who stay.
    EXPECT_TRUE(bob->take(hall()).empty());
    const auto exit = ann->take(hall());
    ASSERT_EQ(exit.size(), 1u);
    EXPECT_EQ(exit[0].type, QStringLiteral("exit"));
    EXPECT_EQ(exit[0].values, (QVariantList{"bob"}));

    // A user whose link is cut leaves as well.
    bob->enter(hall(), QStringLiteral("hall"), {});
    // Clears the "join" of bob's second entry, so that "exit" is all that can follow.
    ann->take(hall());
    // Links are numbered from 1 in the order the users were made, so 2 is bob.
    net.dispatcher.cut(2);
    net.settle();
    EXPECT_EQ(ann->types(hall()), QStringList{"exit"});
    EXPECT_EQ(bob->lost[hall()], 1);
}

// The id, not the name asked for, is what tells users apart: the first keeps the plain name and
// later ones get a number that starts at 2.
TEST(Hall, DuplicateNamesGetDistinctIdsAndEntries)
{
    Net net;
    auto first = net.user(QStringLiteral("ann"));
    auto second = net.user(QStringLiteral("ann"));
    auto third = net.user(QStringLiteral("ann"));
    EXPECT_EQ(first->id, QStringLiteral("ann"));
    EXPECT_EQ(second->id, QStringLiteral("ann (2)"));
    EXPECT_EQ(third->id, QStringLiteral("ann (3)"));
    first->enter(hall(), QStringLiteral("hall"), {});
    second->enter(hall(), QStringLiteral("hall"), {});
    const QVariantList init = values(second->take(hall()), QStringLiteral("init"));
    // 1 + 2 * 4 = 9: the receiver's id and two entries of four. The third ann signed in but never
    // entered the hall, so she has no entry. The entries begin at index 1 and index 5.
    EXPECT_EQ(init.size(), 1 + 2 * 4);
    EXPECT_EQ(init[0], QStringLiteral("ann (2)"));
    EXPECT_EQ(init[1], QStringLiteral("ann"));
    EXPECT_EQ(init[5], QStringLiteral("ann (2)"));
    // A name is free again once its user has gone.
    net.dispatcher.cut(1);
    net.settle();
    // "ann (2)" and "ann (3)" are still signed in here; the plain name alone was released by the
    // cut, and the newcomer gets it without a number.
    EXPECT_EQ(net.user(QStringLiteral("ann"))->id, QStringLiteral("ann"));
}

// Ann sends one message per case and bob stands for everyone else. The cases share one Net and run
// in order, and the checks after the loop depend on the nick that one of them sets.
TEST(Hall, ChatNickAndGameRelays)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ann->enter(hall(), QStringLiteral("hall"), {});
    bob->enter(hall(), QStringLiteral("hall"), {});
    // Ann creates a game room, so that her announcements name a game she is in.
    ASSERT_TRUE(ann->enter(QStringLiteral("tor_1"), QStringLiteral("game"), {}));
    ann->take(hall());
    bob->take(hall());

    struct Case
    {
        const char* what;
        QString type;
        QVariantList sent;
        QVariantList relayed; // empty: dropped
        // Whether ann gets a copy of her own message; read just for the cases that are relayed.
        bool toSender;
    };
    // The id in front of a game announcement is the client's claim and is replaced by the sender's
    // real one: "zed" or "bob" goes out as "ann". Room, value types and ranges are checked instead
    // of repaired, so the text "4" is refused where the int 4 passes, and so are 21 countries.
    const std::vector<Case> cases = {
        {"chat comes back to everyone", "chat", {"hello"}, {"ann", "hello"}, true},
        {"nick goes to the others", "nick", {"Annie"}, {"ann", "Annie"}, false},
        {"joingame with a forged id", "joingame", {"zed", "tor_1"}, {"ann", "tor_1"}, true},
        {"newgame with a forged id",
         "newgame",
         {"bob", "Annie", "tor_1", 4, 30},
         {"ann", "Annie", "tor_1", 4, 30},
         true},
        {"leavegame with a forged id", "leavegame", {"zed", "tor_1"}, {"ann", "tor_1"}, true},
        {"newgame of a room she is not in", "newgame", {"ann", "Annie", "tor_9", 4, 30}, {}, false},
        {"newgame with 21 countries", "newgame", {"ann", "Annie", "tor_1", 21, 30}, {}, false},
        {"joingame of a room she is not in", "joingame", {"ann", "tor_9"}, {}, false},
        {"newgame with a text where an int goes",
         "newgame",
         {"ann", "Annie", "tor_1", "4", 30},
         {},
         false},
        {"a type the hall does not take", "start", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count runs on across cases, so a drop is recognised by its growth during this one
        // send.
        const int warned = warnings();
        ann->send(hall(), c.type, c.sent);
        const auto toBob = bob->take(hall());
        const auto toAnn = ann->take(hall());
        if (c.relayed.isEmpty()) {
            EXPECT_TRUE(toBob.empty());
            EXPECT_TRUE(toAnn.empty());
            EXPECT_GT(warnings(), warned);
            continue;
        }
        ASSERT_EQ(toBob.size(), 1u);
        EXPECT_EQ(toBob[0].type, c.type);
        EXPECT_EQ(toBob[0].values, c.relayed);
        EXPECT_EQ(toAnn.size(), c.toSender ? 1u : 0u);
    }

    // The hall's table follows the nick and the game room: a newcomer's "init" shows both.
    auto cat = net.user(QStringLiteral("cat"));
    cat->enter(hall(), QStringLiteral("hall"), {});
    const QVariantList init = values(cat->take(hall()), QStringLiteral("init"));
    // The flag follows the room she is in, not her announcements: her "leavegame" was relayed
    // above, yet it is still true because she has not left tor_1.
    EXPECT_EQ(init.mid(1, 4), (QVariantList{"ann", "Annie", "not_selected", true}));
    EXPECT_EQ(init.mid(5, 4), (QVariantList{"bob", "bob", "not_selected", false}));
    ann->leave(QStringLiteral("tor_1"));
    auto dan = net.user(QStringLiteral("dan"));
    dan->enter(hall(), QStringLiteral("hall"), {});
    // Index 4 is the last value of the first entry, ann's game flag. It turns false once she has
    // really left the room.
    EXPECT_EQ(values(dan->take(hall()), QStringLiteral("init"))[4], QVariant(false));
}

// With a length of 10, a burst of 3 and a window of 1000 ms, the test sends one overlong line,
// then three short ones without moving the clock.
TEST(Hall, ChatIsCutAndRateLimited)
{
    RoomsSettings s = smallSettings();
    s.chatLength = 10;
    s.chatBurst = 3;
    s.chatWindowMs = 1000;
    Net net(s);
    auto ann = net.user(QStringLiteral("ann"));
    ann->enter(hall(), QStringLiteral("hall"), {});
    ann->take(hall());
    ann->send(hall(), QStringLiteral("chat"), {QString(50, QLatin1Char('x'))});
    // The 50 characters are cut to 10, with no ellipsis added. This line already counts as the
    // first of the burst, so "two" and "three" fill it and "four" is one too many.
    EXPECT_EQ(values(ann->take(hall()), QStringLiteral("chat")),
              (QVariantList{"ann", QString(10, QLatin1Char('x'))}));
    ann->send(hall(), QStringLiteral("chat"), {"two"});
    ann->send(hall(), QStringLiteral("chat"), {"three"});
    ann->send(hall(), QStringLiteral("chat"), {"four"});
    // The line past the burst goes to no one, and its sender hears why.
    EXPECT_EQ(ann->types(hall()), (QStringList{"chat", "chat", "notice"}));
    // The clock moves only by hand, so one whole window has to be added before ann may speak
    // again.
    net.now += 1000;
    ann->send(hall(), QStringLiteral("chat"), {"later"});
    EXPECT_EQ(ann->types(hall()), QStringList{"chat"});
    // This is just the second line in the new window, so the limit is not what stops it: an empty
    // line is dropped, and without a notice.
    ann->send(hall(), QStringLiteral("chat"), {""});
    EXPECT_TRUE(ann->take(hall()).empty());
}

// The hall's id and the room type "hall" belong together. Either of them with a different partner
// is refused, and the refusal brings an error text.
TEST(Hall, ThereIsOneHall)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    EXPECT_FALSE(ann->enter(QStringLiteral("Other"), QStringLiteral("hall"), {}));
    EXPECT_FALSE(ann->error.isEmpty());
    EXPECT_FALSE(ann->enter(hall(), QStringLiteral("game"), {}));
    // The refused attempts before this one must not keep ann from joining properly.
    ASSERT_TRUE(ann->joinOnly(hall(), {}));
    // A second connection of the same user to the same room is refused.
    EXPECT_FALSE(ann->enter(hall(), QStringLiteral("hall"), {}));
}

// The nick from the join data is shown to others, while the id stays "ann" in every case. An
// empty, absent or non-text nick falls back to the id. A long one is cut to NickLength characters
// in all, the last of them an ellipsis.
TEST(Hall, TheJoinDataNickIsTheUsersNick)
{
    struct Case
    {
        const char* what;
        QVariant nick; // invalid: no "nick" at all
        QString shown;
    };
    const std::vector<Case> cases = {
        {"a nick of his own", "Annie", "Annie"},
        {"an empty one", "", "ann"},
        {"none", QVariant(), "ann"},
        {"not a text", 42, "ann"},
        {"a long one, cut", QString(100, QLatin1Char('n')),
         QString(ServiceDefaults::NickLength - 1, QLatin1Char('n')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Net for each case, so that the name is free and the id does not become "ann (2)".
        Net net;
        auto bob = net.user(QStringLiteral("bob"));
        auto ann = net.user(QStringLiteral("ann"));
        // Bob enters first, which puts his entry at 1 to 4 and ann's at 5 to 8 in her "init", and
        // lets him hear her "join".
        bob->enter(hall(), QStringLiteral("hall"), {});
        bob->take(hall());
        QVariantMap join = lang(QStringLiteral("de_DE"));
        // Tells "no nick key at all" from an empty nick, which is a valid QVariant and is sent.
        if (c.nick.isValid())
            join.insert(QStringLiteral("nick"), c.nick);
        ann->enter(hall(), QStringLiteral("hall"), join);
        EXPECT_EQ(values(ann->take(hall()), QStringLiteral("init")).mid(5, 4),
                  (QVariantList{"ann", c.shown, "de_DE", false}));
        EXPECT_EQ(values(bob->take(hall()), QStringLiteral("join")),
                  (QVariantList{"ann", c.shown, "de_DE"}));
    }
}

// Obs sits in the hall and keeps counts the way a lobby would, purely from relayed messages. The
// steps build on each other, so their order matters and each expected count includes all earlier
// steps.
TEST(Hall, AUserCountsInOneGameAndTheListedCountsNeverDrift)
{
    Net net;
    auto obs = net.user(QStringLiteral("obs"));
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    auto cat = net.user(QStringLiteral("cat"));
    for (User* u : {obs.get(), ann.get(), bob.get(), cat.get()})
        u->enter(hall(), QStringLiteral("hall"), {});
    const QString g1 = QStringLiteral("tor_1"), g2 = QStringLiteral("tor_2");
    ann->enter(g1, QStringLiteral("game"), {});
    cat->enter(g2, QStringLiteral("game"), {});
    obs->take(hall());

    // The room comes first: the hall drops a "joingame" for a room the sender is not in.
    const auto joins = [&](const QString& game) {
        bob->enter(game, QStringLiteral("game"), {});
        bob->send(hall(), QStringLiteral("joingame"), {"bob", game});
    };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        // What obs must see in this step, each as type, user id and game, such as "joingame bob
        // tor_1". Empty means that the hall relays nothing about games.
        QStringList relayed;
        // The counts the lobby makes of what it was told: 1 on "newgame", then one up or down.
        int count1, count2;
    };
    // Bob is counted in one game at a time, even while linked to two. On joins(g2) the hall itself
    // sends his "leavegame" for tor_1 first, so the counts go from 2 and 1 to 1 and 2. Ending the
    // old link afterwards changes nothing, since he no longer counts there.
    const std::vector<Step> steps = {
        {"ann announces her game",
         [&] {
             ann->send(hall(), QStringLiteral("newgame"), {"ann", "Ann", g1, 4, 30});
         },
         {"newgame ann tor_1"},
         1,
         0},
        {"cat announces hers",
         [&] {
             cat->send(hall(), QStringLiteral("newgame"), {"cat", "Cat", g2, 4, 30});
         },
         {"newgame cat tor_2"},
         1,
         1},
        {"bob joins ann's game", [&] { joins(g1); }, {"joingame bob tor_1"}, 2, 1},
        {"his joingame again, as a rejoin sends it",
         [&] {
             bob->send(hall(), QStringLiteral("joingame"), {"bob", g1});
         },
         {},
         2,
         1},
        {"a leavegame of a game he is not in",
         [&] {
             bob->send(hall(), QStringLiteral("leavegame"), {"bob", g2});
         },
         {},
         2,
         1},
        {"a joingame of another game first takes him out of the one he was in",
         [&] { joins(g2); },
         {"leavegame bob tor_1", "joingame bob tor_2"},
         1,
         2},
        {"a late leavegame of the game he was in",
         [&] {
             bob->send(hall(), QStringLiteral("leavegame"), {"bob", g1});
         },
         {},
         1,
         2},
        {"his link to the first game ends", [&] { bob->leave(g1); }, {}, 1, 2},
        {"his link to his game ends: the hall says he left it",
         [&] { bob->leave(g2); },
         {"leavegame bob tor_2"},
         1,
         1},
        {"and his app's own leavegame after it",
         [&] {
             bob->send(hall(), QStringLiteral("leavegame"), {"bob", g2});
         },
         {},
         1,
         1},
        {"he joins again", [&] { joins(g2); }, {"joingame bob tor_2"}, 1, 2},
        {"his link drops",
         [&] {
             // Bob is the third user made, after obs and ann.
             net.dispatcher.cut(3);
             net.settle();
         },
         {"leavegame bob tor_2"},
         1,
         1},
    };
    std::map<QString, int> counts;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        QStringList relayed;
        for (const Received& r : obs->take(hall())) {
            // "newgame" has the room third, after id and nick; the other two have it second.
            // value() yields an empty text for shorter messages such as "exit", which are skipped
            // below.
            const QString game =
                r.values.value(r.type == QLatin1String("newgame") ? 2 : 1).toString();
            if (r.type == QLatin1String("newgame"))
                counts[game] = 1;
            else if (r.type == QLatin1String("joingame"))
                ++counts[game];
            else if (r.type == QLatin1String("leavegame"))
                --counts[game];
            else
                continue;
            relayed << r.type + QLatin1Char(' ') + r.values[0].toString() + QLatin1Char(' ') + game;
        }
        EXPECT_EQ(relayed, step.relayed);
        // A game not announced yet reads as 0, because the map creates missing entries with that
        // value.
        EXPECT_EQ(counts[g1], step.count1);
        EXPECT_EQ(counts[g2], step.count2);
    }
    // In the end the lobby counts who is in each room.
    EXPECT_EQ(counts[g1], net.service.room(g1)->memberCount());
    // Ann is left in tor_1 and cat in tor_2, so both sides come to 1.
    EXPECT_EQ(counts[g2], net.service.room(g2)->memberCount());
}

// With a pace set, the hall holds back what it tells everyone and sends it in one go, either when
// the time is up or before something else goes to the same user.
TEST(Hall, WhatItTellsEveryoneGoesOutTogetherAndBeforeAnythingSentAfterIt)
{
    RoomsSettings s = smallSettings();
    s.hallPaceMs = 1500; // long enough that no test step outlasts it
    Net net(s);
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    auto cid = net.user(QStringLiteral("cid"));
    ASSERT_TRUE(ann->enter(hall(), QStringLiteral("hall"), {}));
    ASSERT_TRUE(ann->enter(QStringLiteral("g"), QStringLiteral("game"), {}));
    ann->take(hall());
    ann->take(QStringLiteral("g"));

    // A newcomer hears at once who is there; the others hear of him a moment later.
    ASSERT_TRUE(bob->enter(hall(), QStringLiteral("hall"), {}));
    ASSERT_TRUE(cid->enter(hall(), QStringLiteral("hall"), {}));
    net.settle();
    // Bob was there before cid, yet he has only his "init": the news of cid is still held back.
    EXPECT_EQ(bob->types(hall()), QStringList{"init"});
    EXPECT_TRUE(ann->take(hall()).empty());

    // What goes to him at once, from another room, does not overtake what waited.
    ASSERT_TRUE(bob->enter(QStringLiteral("g"), QStringLiteral("game"), {}));
    net.settle();
    EXPECT_FALSE(ann->take(QStringLiteral("g")).empty());
    // Bob's entry into "g" sent ann a message at once, and that pushed out the two waiting hall
    // messages, for bob and for cid.
    EXPECT_EQ(ann->types(hall()), (QStringList{"join", "join"}));
    EXPECT_EQ(bob->types(hall()), QStringList{"join"});

    // And what waits goes out by itself once the moment has passed.
    cid->leave(hall());
    net.settle();
    EXPECT_TRUE(ann->take(hall()).empty());
    QStringList later;
    // The pace runs on real time here: net.now is not moved, and qWaitFor keeps the event loop
    // running for up to 5 seconds until something arrives.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            net.settle();
            // types() empties the pile, so the result is kept in "later"; otherwise the check
            // after the wait would find nothing.
            later += ann->types(hall());
            return !later.isEmpty();
        },
        5000));
    EXPECT_EQ(later, QStringList{"exit"});
    EXPECT_EQ(bob->types(hall()), QStringList{"exit"});
}
