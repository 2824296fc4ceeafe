/*
 * Recounts a game's cells and compares the result with what each country has stored about itself,
 * then checks units, money and the state of destroyed countries. One pass over the cells tallies
 * land and sea by owner; a second loop holds each country against those tallies. Failures are
 * collected as text rather than stopping the check. The object remembers fallen countries between
 * calls, so one instance should follow a single game from year to year.
 */
#include "Invariants.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"

#include <vector>

namespace {

// Puts the figures that must stay fixed after a fall into one comparable string. The separators
// keep neighbouring numbers apart, so 1 and 23 do not read like 12 and 3. Science is added only
// when the country has any.
QString fingerprint(const Country& c)
{
    QString s = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(c.eco->money())
                    .arg(c.eco->citizens())
                    .arg(c.eco->scientists())
                    .arg(c.eco->soldiers())
                    .arg(c.eco->ships())
                    .arg(c.TerrQuantity())
                    .arg(c.CountriesKilled)
                    .arg(c.warlordCount());
    if (c.sci)
        s += QLatin1Char('|') + c.sci->infoLine();
    return s;
}

} // namespace

QStringList Invariants::check(const Game& game)
{
    QStringList failures;
    const World* w = game.world();
    if (!w)
        return {QStringLiteral("no world")};
    const int n = w->countriesNum();
    const int year = game.curYear();
    auto fail = [&](int id, const QString& what) {
        failures << QStringLiteral("year %1 country %2: %3").arg(year).arg(id).arg(what);
    };

    // One slot more than there are countries, because owner 0 marks unowned cells and country
    // numbers start at 1.
    std::vector<int> land(std::size_t(n) + 1, 0), sea(std::size_t(n) + 1, 0);
    for (const PointState& p : w->_matrix) {
        // Such an owner would index outside the tallies, so the cell is reported and left out of
        // the count.
        if (p.CurOwner < 0 || p.CurOwner > n) {
            fail(p.CurOwner, QStringLiteral("a cell has an owner outside the game"));
            continue;
        }
        (p.isSeaPoint ? sea : land)[std::size_t(p.CurOwner)]++;
    }

    for (int id = 1; id <= n; ++id) {
        const Country& c = *w->Countries[std::size_t(id)];
        const bool dead = c.IsDead();
        // Land is compared for destroyed countries too. Sea is compared only for living ones; a
        // destroyed country must simply own no sea cells.
        if (c.TerrQuantity() != land[std::size_t(id)])
            fail(id, QStringLiteral("land count %1, cells %2")
                         .arg(c.TerrQuantity())
                         .arg(land[std::size_t(id)]));
        if (!dead && c.SeaTerrQuantity() != sea[std::size_t(id)])
            fail(id, QStringLiteral("sea count %1, cells %2")
                         .arg(c.SeaTerrQuantity())
                         .arg(sea[std::size_t(id)]));
        if (dead && sea[std::size_t(id)] != 0)
            fail(id, QStringLiteral("a destroyed country still owns sea"));

        // Every listed cell is the country's (a fallen country's list keeps its old sea cells);
        // every border cell of a living country is listed.
        const BorderList& list = *c.Border;
        for (int cell : list.cells()) {
            const PointState& p = w->_matrix[std::size_t(cell)];
            if (p.CurOwner != id && !(dead && p.isSeaPoint))
                fail(id, QStringLiteral("listed border cell %1 belongs to %2")
                             .arg(cell)
                             .arg(p.CurOwner));
        }
        // The opposite direction to the loop above: that one finds listed cells that do not
        // belong, this one finds cells missing from the list. It walks the whole map once per
        // living country.
        if (!dead) {
            for (const PointState& p : w->_matrix)
                if (p.CurOwner == id && w->IsBorderPoint(id, p.point.x(), p.point.y()) &&
                    !list.contains(w->indexOf(p.point.x(), p.point.y())))
                    fail(id, QStringLiteral("border cell (%1, %2) not listed")
                                 .arg(p.point.x())
                                 .arg(p.point.y()));
        }

        const Economy& e = *c.eco;
        if (e.money() < 0 || e.citizens() < 0 || e.scientists() < 0 || e.soldiers() < 0 ||
            e.ships() < 0)
            fail(id, QStringLiteral("purse or pool below 0: ") + fingerprint(c));
        for (const WarlordInfo* wl : c.warlords())
            if (wl->Soldiers() < 0 || wl->Ships() < 0)
                fail(id, QStringLiteral("commander %1 leads fewer than no units").arg(wl->ID()));
        // Science may be absent, as in fingerprint().
        if (c.sci)
            for (const ScienceBranch* b : c.sci->branches)
                if (b->BusyMen() < 0)
                    fail(id,
                         QStringLiteral("branch %1 has fewer than no scientists").arg(b->Name()));

        if (dead) {
            if (c.warlordCount() != 0)
                fail(id, QStringLiteral("a destroyed country keeps commanders"));
            const QString now = fingerprint(c);
            // emplace() stores the string only if the country has no entry yet. Later checks
            // compare with that first string, which is never replaced, so a lasting change is
            // reported again at every check.
            auto [it, fresh] = m_fallen.emplace(id, now);
            if (!fresh && it->second != now)
                fail(id,
                     QStringLiteral("a destroyed country changed: %1 -> %2").arg(it->second, now));
        }
    }
    return failures;
}
