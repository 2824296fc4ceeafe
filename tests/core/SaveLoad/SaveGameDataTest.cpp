/*
 * Takes a played game through its record, the JSON text and back, and checks that the loaded game
 * matches and that damaged records are refused. playedGame builds the source, roundTrip passes the
 * record through bytes, and load puts a new game in the global slot and fills it. Filling the slot
 * gives up the game that was there, so whatever a test needs from the saved game must be read
 * before load. Each getSaveData call raises the save count, which the text comparisons have to
 * allow for.
 */
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/Economy.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "support/Fixtures.h"
#include "support/TestWorld.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

// A game of 50 x 50 cells and 5 countries in year 2: two humans (one with an empty ruler name),
// a destroyed country, commanders, a research level and a battle in the log.
Game* playedGame()
{
    std::vector<std::string> rows(50, std::string(50, '.'));
    // Countries 1 to 5 get vertical strips ten columns wide, 45 rows high: x = 23 gives 23 / 10 =
    // 2 and so '3'. The last five rows are '~'.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            rows[std::size_t(y)][std::size_t(x)] = y >= 45 ? '~' : char('1' + (x / 10) % 5);
    Game* g = makeGame(rows, 5);
    World& w = *g->world();
    w.Countries[1]->setIsRuledByAI(false);
    w.Countries[1]->setRulerName(QStringLiteral("Ann"));
    w.Countries[3]->setIsRuledByAI(false);
    w.Countries[3]->setRulerName(QString());
    g->init();
    Country& one = *w.Countries[1];
    // Money enough for both purchases below.
    one.eco->setMoney(10000000);
    // The ids 3 and 9 leave gaps on purpose: a loader that counted commanders instead of keeping
    // the highest id would hand out a wrong one next. The fourth number is the speed.
    one.BuyWarLord(3, 30, 10, 20, QStringLiteral("Third"))->setSoldiers(5);
    one.warlords()[0]->setSkill(-3); // an old commander's study can take skill below 0
    one.BuyWarLord(9, 40, 11, 21, QStringLiteral("Ninth"))->setAction(WarlordInfo::ATTACK);
    one.warlords()[1]->setTarget(2);
    // The first of the three fields is the level, here 3.
    one.sci->Agriculture->SetScience(QStringLiteral("3,7,2"));
    // The destroyed country keeps its place in the list, so ids still serve as indexes.
    w.Countries[5]->Die(w.Countries[4]);
    auto fight = std::make_shared<FightInfo>();
    fight->IsSeaFight = true;
    fight->Attacker = 2;
    fight->Defender = 1;
    fight->attBeginUnits = 8;
    fight->TerrCaptured = 3;
    // One call writes two log entries, one for the attacker and one for the defender. With the
    // entry added next, the battle starts third from the end of the log.
    Kavo::game()->events().AddFight(fight);
    // Null for the country makes the entry one for everybody.
    Kavo::game()->events().Add(nullptr, QStringLiteral("A country fell"), 0xFFFFFF,
                               QString(QChar(0xE814)));
    return g;
}

// Going through the bytes leaves just what a saved file would hold, so nothing can pass by way of
// shared pointers or in-memory types.
QJsonObject roundTrip(const SaveGameData& r)
{
    return QJsonDocument::fromJson(r.toJson()).object();
}

// Loads the record into a new running game; answers the new game or null when refused.
Game* load(const QJsonObject& plain, QString* why = nullptr)
{
    SaveGameData record;
    QString shape;
    record.importData(plain, &shape);
    auto* g = new Game;
    // The slot owns the new game, so callers do not delete it. The game that was in the slot is
    // given up for deletion, and its pointer must not be used after this. A refused record leaves
    // the new, unloaded game in the slot.
    Kavo::setGame(g);
    if (!g->loadGame(record, why))
        return nullptr;
    return g;
}

} // namespace

TEST(SaveGameData, ALoadedGameIsTheSavedGame)
{
    GlobalReset reset;
    Game* saved = playedGame();
    // This extra save raises the count, so the record below carries 2 and the test can tell a
    // stored count from a fresh one.
    saved->getSaveData();
    const SaveGameData record = saved->getSaveData();
    EXPECT_EQ(record.SaveCount, 2);
    // The map and the log texts are copied now because load replaces the saved game.
    const QString map = World::EncodeMap(*saved->world());
    const QStringList texts = [] {
        QStringList t;
        for (const auto& e : Kavo::game()->events().events())
            t << e->info();
        return t;
    }();

    Game* g = load(roundTrip(record));
    ASSERT_NE(g, nullptr);
    World& w = *g->world();
    EXPECT_EQ(g->saveCount(), 2);
    EXPECT_EQ(g->curTurn(), 1);
    EXPECT_EQ(g->curYear(), 1);
    EXPECT_EQ(g->playersNum(), 0);
    EXPECT_EQ(World::EncodeMap(w), map);
    EXPECT_EQ(checkBorders(w), "");
    EXPECT_EQ(checkCounts(w), "");

    EXPECT_FALSE(w.Countries[1]->IsRuledByAI());
    EXPECT_EQ(w.Countries[1]->rulerName(), QStringLiteral("Ann"));
    EXPECT_FALSE(w.Countries[3]->IsRuledByAI()) << "an empty ruler name is still a human";
    EXPECT_TRUE(w.Countries[2]->IsRuledByAI());
    EXPECT_TRUE(w.Countries[5]->IsDead());
    EXPECT_EQ(w.Countries[5]->KilledBy(), 4);

    Country& one = *w.Countries[1];
    ASSERT_EQ(one.warlords().size(), 2);
    EXPECT_EQ(one.warlords()[0]->Name(), QStringLiteral("Third"));
    EXPECT_EQ(one.warlords()[0]->Soldiers(), 5);
    EXPECT_EQ(one.warlords()[0]->Skill(), -3);
    EXPECT_EQ(one.warlords()[1]->Action(), WarlordInfo::ATTACK);
    EXPECT_EQ(one.warlords()[1]->Target(), 2);
    EXPECT_EQ(one.warlords()[1]->Speed(), 21);
    EXPECT_EQ(one.sci->Agriculture->CurLevel(), 3);
    // At level 3 the value is 59 * 1.37 * 1.37 = 110.7, cut to 110. Cutting after each step would
    // give 80 and then 109, so this number tells the two ways apart.
    EXPECT_EQ(one.sci->Agriculture->OriginalTNL(), 110) << "one truncation of 59 x 1.37^2";
    EXPECT_EQ(one.startNeibs, int(one.Neighbors.size()) - 1);

    // Commander ids go on after the highest loaded one.
    one.eco->setMoney(10000000);
    // With -1 the game picks the id: 9 is the highest loaded one, so the next is 10, although
    // there are two commanders.
    EXPECT_EQ(one.BuyWarLord(-1, 30, 1, 1)->ID(), 10);

    const TorEventList& log = Kavo::game()->events().events();
    QStringList loaded;
    for (const auto& e : log)
        loaded << e->info();
    EXPECT_EQ(loaded, texts);
    // The log ends with the attacker's entry, the defender's entry and the fallen country.
    const TorEventPtr att = log[log.size() - 3], def = log[log.size() - 2];
    ASSERT_TRUE(att->fightInfo() && def->fightInfo());
    // The record stores the battle inside each event, so loading makes two objects out of the one
    // that AddFight was given.
    EXPECT_NE(att->fightInfo(), def->fightInfo()) << "each entry has its own record now";
    EXPECT_EQ(att->fightInfo()->TerrCaptured, 3);
    EXPECT_TRUE(def->fightInfo()->IsSeaFight);
    // The pointer must be a country of the loaded world, not of the saved one.
    EXPECT_EQ(att->country(), w.Countries[2]);
    EXPECT_TRUE(log.last()->forEverybody());
    // Country 3 took no part in the battle but still sees the entry meant for everybody.
    EXPECT_EQ(Kavo::game()->events().getEventsForCountry(3).last()->info(),
              QStringLiteral("A country fell"));

    ASSERT_NE(g->stats(), nullptr);
    EXPECT_EQ(g->stats()->StartYear(), 1);
    // The statistics begin anew at the load, with one value for the current year.
    EXPECT_EQ(g->stats()->CountryStats[1].AllValues[0].size(), 1);
    EXPECT_TRUE(w.history.isEmpty());
}

TEST(SaveGameData, SavingALoadedGameGivesTheSameRecordAndText)
{
    GlobalReset reset;
    Game* saved = playedGame();
    const SaveGameData first = saved->getSaveData();
    const QByteArray text = first.toJson();
    // Text to record to text must give the same bytes, which rules out keys that are read but not
    // written, or the reverse.
    EXPECT_EQ(SaveGameData(QJsonDocument::fromJson(text).object()).toJson(), text);
    // QJsonObject keeps its keys sorted, so this opening shows that toJson writes them in an order
    // of its own.
    EXPECT_TRUE(text.startsWith("{\"gameName\":\"\",\"WorldSize\":50,\"CurTurn\":1,"))
        << text.left(80).toStdString();

    Game* g = load(QJsonDocument::fromJson(text).object());
    ASSERT_NE(g, nullptr);
    SaveGameData again = g->getSaveData();
    EXPECT_EQ(again.SaveCount, first.SaveCount + 1);
    // Saving the loaded game counted one more save; setting the number back leaves any other
    // difference to show in the text.
    again.SaveCount = first.SaveCount;
    EXPECT_EQ(again.toJson(), text);
}

TEST(SaveGameData, BadRecordsAreRefusedAndChangeNothing)
{
    GlobalReset reset;
    Game* saved = playedGame();
    const QJsonObject good = roundTrip(saved->getSaveData());

    using Edit = std::function<void(QJsonObject&)>;
    // The JSON arrays and objects are values, so the country is taken out, edited and put back at
    // each level; an edit to the copy alone would be lost. The inner lambda captures by copy
    // because it is called after the parameters are gone.
    auto country = [](int id, const Edit& edit) {
        return [=](QJsonObject& o) {
            QJsonArray list = o["countries"].toArray();
            QJsonObject c = list[id].toObject();
            edit(c);
            list[id] = c;
            o["countries"] = list;
        };
    };
    // Edits the first commander of country 1, the one with id 3, by nesting the same take out and
    // put back inside the country edit.
    auto commander = [&](const Edit& edit) {
        return country(1, [=](QJsonObject& c) {
            QJsonArray ws = c["warlords"].toArray();
            QJsonObject w = ws[0].toObject();
            edit(w);
            ws[0] = w;
            c["warlords"] = ws;
        });
    };
    auto event = [](qsizetype i, const Edit& edit) {
        return [=](QJsonObject& o) {
            QJsonArray list = o["events"].toArray();
            QJsonObject e = list[i].toObject();
            edit(e);
            list[i] = e;
            o["events"] = list;
        };
    };
    // The attacker's entry of the battle, third from the end of the log.
    const qsizetype battle = good["events"].toArray().size() - 3;
    // Each edit breaks one thing in a record that otherwise loads. G2500 has the right number of
    // cells, 50 * 50, but G is owner 6 and there are five countries. Size 49 asks for 2401 cells
    // and the map has 2500. The turn has to belong to a living human, which 2, 0, 6 and a killed 1
    // are not.
    const std::pair<const char*, Edit> cases[] = {
        {"no size", [](QJsonObject& o) { o.remove("WorldSize"); }},
        {"a size as text", [](QJsonObject& o) { o["WorldSize"] = "50"; }},
        {"a fractional year", [](QJsonObject& o) { o["CurYear"] = 1.5; }},
        {"no events", [](QJsonObject& o) { o.remove("events"); }},
        {"a map as a number", [](QJsonObject& o) { o["matrixFile"] = 7; }},
        {"too many countries", [](QJsonObject& o) { o["CountriesNum"] = 21; }},
        {"a count that does not match the list", [](QJsonObject& o) { o["CountriesNum"] = 4; }},
        {"a size beyond any map", [](QJsonObject& o) { o["WorldSize"] = 100000; }},
        {"a map of the wrong size", [](QJsonObject& o) { o["WorldSize"] = 49; }},
        {"a map with a stranger", [](QJsonObject& o) { o["matrixFile"] = "G2500"; }},
        {"year 0", [](QJsonObject& o) { o["CurYear"] = 0; }},
        {"more players than countries", [](QJsonObject& o) { o["PlayersNum"] = 6; }},
        {"players below 0", [](QJsonObject& o) { o["PlayersNum"] = -1; }},
        {"players as text", [](QJsonObject& o) { o["PlayersNum"] = "2"; }},
        {"the turn of a computer country", [](QJsonObject& o) { o["CurTurn"] = 2; }},
        {"the turn of nobody", [](QJsonObject& o) { o["CurTurn"] = 0; }},
        {"the turn beyond the countries", [](QJsonObject& o) { o["CurTurn"] = 6; }},
        {"the turn of a destroyed human",
         [&](QJsonObject& o) { country(1, [](QJsonObject& c) { c["KilledBy"] = 2; })(o); }},
        {"a country as a list",
         [](QJsonObject& o) {
             QJsonArray l = o["countries"].toArray();
             l[2] = QJsonArray{};
             o["countries"] = l;
         }},
        {"a killer beyond the countries", country(2, [](QJsonObject& c) { c["KilledBy"] = 9; })},
        {"negative money", country(2, [](QJsonObject& c) { c["money"] = -1; })},
        {"no citizens", country(2, [](QJsonObject& c) { c.remove("citizens"); })},
        {"a ruler name as a number", country(2, [](QJsonObject& c) { c["rulerName"] = 3; })},
        {"a branch with two fields", country(2, [](QJsonObject& c) { c["sci5"] = "3,1"; })},
        {"a branch with a word", country(2, [](QJsonObject& c) { c["sci7"] = "3,x,1"; })},
        {"a branch at level 0", country(2, [](QJsonObject& c) { c["sci8"] = "0,0,0"; })},
        {"commanders as a record",
         country(1, [](QJsonObject& c) { c["warlords"] = QJsonObject{}; })},
        {"a commander with id 0", commander([](QJsonObject& w) { w["ID"] = 0; })},
        {"a commander aiming beyond the map", commander([](QJsonObject& w) { w["Target"] = 6; })},
        {"an unknown order", commander([](QJsonObject& w) { w["Action"] = 6; })},
        {"negative soldiers", commander([](QJsonObject& w) { w["Soldiers"] = -5; })},
        {"a nameless commander", commander([](QJsonObject& w) { w.remove("Name"); })},
        {"an event for a stranger", event(0, [](QJsonObject& e) { e["country"] = 6; })},
        {"an event without text", event(0, [](QJsonObject& e) { e.remove("info"); })},
        {"a battle with a stranger", event(battle,
                                           [](QJsonObject& e) {
                                               QJsonObject f = e["fightInfo"].toObject();
                                               // The record has five countries, so 42 names none of
                                               // them.
                                               f["Defender"] = 42;
                                               e["fightInfo"] = f;
                                           })},
        {"a battle without its kind", event(battle,
                                            [](QJsonObject& e) {
                                                QJsonObject f = e["fightInfo"].toObject();
                                                // A missing kind is refused, not read as a land
                                                // battle.
                                                f.remove("IsSeaFight");
                                                e["fightInfo"] = f;
                                            })},
    };

    // A game without a world and with one entry in its log: a load that began to write before it
    // had checked everything would show in one of the two. good is a value of its own and does not
    // depend on the game replaced here.
    auto* running = new Game;
    Kavo::setGame(running);
    Kavo::game()->events().Add(nullptr, QStringLiteral("the running game's news"));
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject bad = good;
        edit(bad);
        SaveGameData record;
        // The result is not looked at because check has to report wrong shapes as well as wrong
        // values.
        record.importData(bad);
        EXPECT_FALSE(record.check().isEmpty());
        QString why;
        EXPECT_FALSE(running->loadGame(record, &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(running->world(), nullptr);
        EXPECT_EQ(Kavo::game(), running);
        ASSERT_EQ(Kavo::game()->events().events().size(), 1);
    }
    // The unedited record passes, so the refusals above come from the edits and not from the base.
    SaveGameData fine;
    ASSERT_TRUE(fine.importData(good));
    EXPECT_EQ(fine.check(), QString());
}

TEST(SaveGameData, ThePeoplePlayingOnTheDeviceAreKept)
{
    // the record, the players it stores, the players after its load
    const std::tuple<const char*, int, int> cases[] = {
        {"hot-seat-of-two.json", 2, 2},
        // Written before the key existed: one player, as such a record always loaded.
        {"soldiers-of-a-human.json", 1, 1},
    };
    for (const auto& [name, stored, loaded] : cases) {
        SCOPED_TRACE(name);
        GlobalReset reset;
        const SaveGameData record = fixtureRecord(QString::fromLatin1(name));
        EXPECT_EQ(record.PlayersNum, stored);
        auto* game = new Game;
        Kavo::setGame(game);
        ASSERT_TRUE(game->loadGame(record));
        EXPECT_EQ(game->playersNum(), loaded);
        // Saved again, the key is written after the save count.
        const QByteArray text = game->getSaveData().toJson();
        // indexOf gives -1 for a missing key, so this comparison also fails when PlayersNum is not
        // written at all.
        EXPECT_GT(text.indexOf("\"PlayersNum\":" + QByteArray::number(loaded)),
                  text.indexOf("\"SaveCount\""));
        EXPECT_LT(text.indexOf("\"PlayersNum\""), text.indexOf("\"countries\""));
    }
}

TEST(SaveGameData, AGameBesideTheRunningOneLoadsOnItsOwn)
{
    GlobalReset reset;
    Game* saved = playedGame();
    const SaveGameData record = saved->getSaveData();
    // Taken by a second save, so its save count is one higher than the record's.
    const QByteArray before = saved->getSaveData().toJson();
    // This game stays out of the slot, so its loading must not reach for the running game through
    // Kavo.
    Game other;
    QString why;
    ASSERT_TRUE(other.loadGame(record, &why)) << why.toStdString();
    ASSERT_NE(other.world(), nullptr);
    EXPECT_NE(other.world(), saved->world());
    EXPECT_EQ(Kavo::game(), saved) << "the running game stays in its slot";
    // The loaded log names the loaded game's countries, never the running game's.
    for (const TorEventPtr& e : other.events().events())
        if (e->country())
            EXPECT_EQ(e->country()->world(), other.world());
    // The count goes back by one so that the next save arrives at the same number as in before: 2,
    // then 1, then 2 again.
    saved->setSaveCount(saved->saveCount() - 1);
    EXPECT_EQ(saved->getSaveData().toJson(), before) << "the running game is untouched";
}

TEST(SaveGameData, StatisticsOfALoadedGameStartAtItsYear)
{
    GlobalReset reset;
    Game* saved = playedGame();
    // Turn 0 means the game is over. Without that test a game that ends early would keep the loop
    // going; with it the ASSERT on the year reports the problem.
    while (saved->curYear() < 12 && saved->curTurn() != 0)
        saved->NextTurn();
    ASSERT_EQ(saved->curYear(), 12);
    // One value for each year from 1 to 12.
    EXPECT_EQ(saved->stats()->CountryStats[1].AllValues[0].size(), 12);
    Game* g = load(roundTrip(saved->getSaveData()));
    ASSERT_NE(g, nullptr);
    // The earlier years are not in the record, so the loaded statistics start at year 12 with one
    // value per country, the destroyed country 5 included.
    EXPECT_EQ(g->stats()->StartYear(), 12);
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(g->stats()->CountryStats[std::size_t(id)].AllValues[0].size(), 1);
    // That single value is taken from the loaded world, so it equals the country's territory now.
    EXPECT_EQ(g->stats()->CountryStats[1].AllValues[0][0],
              g->world()->Countries[1]->TerrQuantity());
}
