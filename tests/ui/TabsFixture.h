#pragma once
// A running test game for the game screen's tabs: three countries on a small map, country 1
// human-ruled with money, citizens, free units and two commanders, and its turn.
#include "../core/GameLogic/CommanderTestWorld.h"
#include "../core/support/TestWorld.h"
#include "UiFixture.h"
#include "net/OnlineGameData.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <memory>

class TabsFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The map is 40 cells a side, so research levels cost what they do in a real game; all
        // but the corner drawn here is unowned land.
        std::vector<std::string> rows{"11222", "11a22", "11~33", "~~333", "~~333"};
        rows.resize(40);
        world = std::make_unique<CommanderTestWorld>(rows, 3);
        Country& me = world->c(1);
        me.setIsRuledByAI(false);
        me.setRulerName(QStringLiteral("Ada"));
        me.eco->setMoney(10000);
        me.eco->setCitizens(1000);
        me.eco->setScientists(100);
        me.eco->setSoldiers(100);
        me.eco->setShips(4);
        first = world->add(1, 10, 1, WarlordInfo::STUDY);
        second = world->add(1, 0, 0, WarlordInfo::DEFEND);
        world->game->setCurTurn(1);
    }
    void TearDown() override
    {
        goOffline();
        world.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiFixture::TearDown();
    }

    Country& me() { return world->c(1); }
    Game* game() { return world->game; }

    // Online play: the room records what the tabs send.
    void goOnline()
    {
        room = std::make_unique<OnlineGameData>(&link);
        Kavo::setGameConnection(room.get());
    }
    void goOffline()
    {
        Kavo::setGameConnection(nullptr);
        room.reset();
    }
    QStringList sentTypes() const
    {
        QStringList out;
        for (const auto& m : link.sent)
            out << m.first;
        return out;
    }

    std::unique_ptr<CommanderTestWorld> world;
    WarlordInfo* first = nullptr;
    WarlordInfo* second = nullptr;
    testing_support::RecordingConnection link;
    std::unique_ptr<OnlineGameData> room;
};
