/*
 * Loads the map tab inside a small QML wrapper and checks which neighbour rows and map drawing
 * appear once a country is set, and how the tab splits its space when wide or tall. The fixture
 * builds the world first, then the engine, then the items. The tests drive the tab through its
 * "cntr" property and the wrapper's size, and read results back through QML properties, so those
 * names must match the QML.
 */
#include "../core/support/TestWorld.h"
#include "UIcontrols/MapControl.h"
#include "UIcontrols/NeibList.h"
#include "UiFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace {

// The map tab on its own: a world of three countries, the player 1 bordering 3 by land and 2 by
// sea (2's sea touches 1's coast), with unowned land beside it.
class MapLayoutTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Random::app().seed(3);
        // The B cell lies right below a cell of country 1, which gives the sea border.
        game = testing_support::makeGame({"1133", "1.~3", "B~~3", "22~~"}, 3, 3);
        for (Country* c : game->world()->Countries)
            c->init();
        // A separate loop, so that every country has been through init() before neighbours are
        // worked out.
        for (Country* c : game->world()->Countries)
            c->UpdateNeighbors(*game->world());
        // A country ruled by the computer gets no rows at all.
        game->world()->country(1)->setIsRuledByAI(false);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        QQmlComponent c(engine.get());
        c.setData("import Torvane\nimport QtQuick\nItem { width: 360; height: 500\n"
                  "property alias tab: tab\nMapLayout { id: tab } }",
                  QUrl("qrc:/test/Tab.qml"));
        // A null root means that the QML did not load; the assertion then prints the component's
        // errors.
        root.reset(qobject_cast<QQuickItem*>(c.create()));
        ASSERT_TRUE(root) << c.errorString().toStdString();
        tab = root->property("tab").value<QQuickItem*>();
        ASSERT_TRUE(tab);
    }
    void TearDown() override
    {
        // Items go before the engine that created them.
        root.reset();
        engine.reset();
        UiFixture::TearDown();
    }
    NeibList* list() const { return tab->property("neibList").value<NeibList*>(); }
    MapControl* map() const { return tab->property("mainMap").value<MapControl*>(); }

    Game* game = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* tab = nullptr;
};

TEST_F(MapLayoutTest, SettingTheCountryListsItsNeighboursAndShowsTheMap)
{
    // The player's land neighbours hold nobody too (the unowned cell).
    const Country* player = game->world()->country(1);
    // Without id 0 among the neighbours, the three rows below would not prove that nobody is left
    // out.
    ASSERT_NE(std::find(player->Neighbors.begin(), player->Neighbors.end(), 0),
              player->Neighbors.end());
    tab->setProperty("cntr", QVariant::fromValue<QObject*>(game->world()->country(1)));
    const QVariantList rows = list()->rows();
    std::string got; // the lists, should the count be wrong
    for (int id : player->Neighbors)
        got += " L" + std::to_string(id);
    for (int id : player->SeaNeighbors)
        got += " S" + std::to_string(id);
    ASSERT_EQ(rows.size(), 3) << got;
    QList<int> ids;
    for (const QVariant& r : rows)
        ids << r.toMap().value("neibId").toInt();
    EXPECT_EQ(ids, (QList<int>{1, 3, 2})); // itself, then by land: 3 has 4 cells, 2 has 2
    const QVariantMap own = rows[0].toMap();
    EXPECT_EQ(own.value("relation").toInt(), 5);
    // The face has numbered variants picked at random, so only its kind is checked.
    EXPECT_TRUE(own.value("face").toString().contains("Happy"));
    EXPECT_EQ(own.value("flag").toString(), "qrc:/flags/f1.svg");
    EXPECT_TRUE(map()->mapCanvas()->hasBitmap());
    EXPECT_EQ(tab->state(), "ver");

    // A computer country's turn shows no rows.
    tab->setProperty("cntr", QVariant::fromValue<QObject*>(game->world()->country(2)));
    EXPECT_TRUE(list()->rows().isEmpty());
    tab->setProperty("cntr", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_TRUE(list()->rows().isEmpty());
}

TEST_F(MapLayoutTest, SideBySideWhenWide)
{
    root->setSize(QSizeF(800, 400));
    EXPECT_EQ(tab->state(), "hor");
    // The list takes the left 30 percent: 240 of 800, leaving 560 to the map.
    EXPECT_DOUBLE_EQ(map()->x(), 800 * 0.3);
    EXPECT_DOUBLE_EQ(map()->width(), 800 * 0.7);
    root->setSize(QSizeF(400, 800));
    EXPECT_EQ(tab->state(), "ver");
    EXPECT_DOUBLE_EQ(map()->y(), 0);
    EXPECT_DOUBLE_EQ(map()->height(), 800 * 0.7);
}

} // namespace
