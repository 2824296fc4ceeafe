/*
 * Holds a country's six research branches and shares its scientists among them. Raising one branch
 * draws first on the free pool in the economy and then on the other branches, while lowering it
 * returns people to the pool. The `branches` list doubles as the donor queue and changes order as
 * people are taken, so texts and reports use a separate fixed order.
 */
#include "GameLogic/Science.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/World.h"
#include "utils/Glyph.h"
#include "utils/Num.h"

#include <algorithm>
#include <cmath>

int Science::baseCost(int countriesNum, int size)
{
    // Keeps the division below away from zero and the power away from a negative base.
    if (countriesNum < 1)
        countriesNum = 1;
    // With 20 countries the power is 1, so size 50 gives 2500 / 100 = 25. More countries on the
    // same map make it cheaper.
    return Num::toInt(std::pow(20.0 / countriesNum, 0.625) * size * size / 100);
}

Science::Science(Country* country) : QObject(country), m_country(country)
{
    // Used when there is no country or it has no world.
    int base = 100;
    if (const World* w = country ? country->world() : nullptr)
        base = baseCost(w->countriesNum(), w->size());
    auto make = [&](const char* name, char16_t icon, double coeff, double growth) {
        return new ScienceBranch(this, QString::fromLatin1(name), QString(QChar(icon)), coeff,
                                 growth, base);
    };
    PopulationDense = make("Pop_Den_sci", Glyph::City, 1, 1.08);
    Monetary = make("Fin_sci", Glyph::Money, 10, 1.07);
    PopGrowth = make("Pop_Gr_sci", Glyph::Growth, 4, 1.08);
    WarTech = make("War_sci", Glyph::Attack, 1, 1.12);
    Agriculture = make("Agri_sci", Glyph::Grain, 1, 1.05);
    Scientific = make("Sci_sci", Glyph::Science, 1, 1.12);
    branches = {Scientific, PopulationDense, Monetary, PopGrowth, WarTech, Agriculture};
}

// Stored lines and reported values depend on this order; changing it would assign old values to
// the wrong branches.
std::vector<ScienceBranch*> Science::inLineOrder() const
{
    return {PopulationDense, Monetary, PopGrowth, WarTech, Agriculture, Scientific};
}

double Science::sciPotential() const
{
    return Scientific->Coeff();
}

int Science::levelSum() const
{
    int sum = 0;
    for (const ScienceBranch* b : branches)
        sum = Num::add(sum, b->CurLevel());
    return sum;
}

int Science::busyTotal() const
{
    int sum = 0;
    for (const ScienceBranch* b : branches)
        sum = Num::add(sum, b->BusyMen());
    return sum;
}

// Later branches shift down one place, so a caller walking by position meets a different branch at
// pos + 1.
void Science::moveToEnd(std::size_t pos)
{
    ScienceBranch* b = branches[pos];
    branches.erase(branches.begin() + std::ptrdiff_t(pos));
    branches.push_back(b);
}

void Science::setScientistsToBranch(int n, ScienceBranch* target)
{
    if (!target || n < 0)
        return;
    Economy* eco = m_country->eco;
    // The target's current people count as free before it takes n. The sum is 64-bit because two
    // ints could overflow. A pool of 2, 3 already busy and n = 15 leave free at -10.
    std::int64_t free = std::int64_t(eco->scientists()) + target->BusyMen();
    target->setBusyMen(n);
    free -= n;
    while (free < 0) {
        int donors = 0;
        // Positions are visited one after another while donors move to the end, so the branch
        // that follows a donor is passed over and a donor can be met again in the same walk.
        for (std::size_t pos = 0; pos < branches.size(); ++pos) {
            ScienceBranch* b = branches[pos];
            if (b == target || b->BusyMen() <= 0)
                continue;
            // Each donor gives an eighth of the remaining shortage, rounded up: at -10 the first
            // gives 2, at -8 the next gives 1. Rounding up keeps the share at 1 or more, so the
            // loop always advances.
            const int want = int(std::ceil(double(-free) / 8.0));
            const int g = std::min(want, b->BusyMen());
            b->setBusyMen(b->BusyMen() - g);
            free += g;
            ++donors;
            moveToEnd(pos);
            if (free >= 0)
                break;
        }
        // Nobody is left to give, so the target is cut to what exists. With a pool of 5, an idle
        // target and n = 9, free is -4 and the target ends with 5.
        if (donors == 0) {
            target->setBusyMen(Num::clamp64(target->BusyMen() + free));
            free = 0;
        }
    }
    eco->setScientists(Num::clamp64(free));
    Q_EMIT changed();
}

void Science::removeAllScientists()
{
    // Walks a copy because setScientistsToBranch may reorder `branches`.
    const std::vector<ScienceBranch*> order = branches;
    for (ScienceBranch* b : order)
        setScientistsToBranch(0, b);
}

void Science::setInfo(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char('|'));
    const std::vector<ScienceBranch*> order = inLineOrder();
    // Parts go to branches by position; surplus parts are ignored, and a branch without a part
    // gets an empty text.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->SetScience(i < std::size_t(parts.size()) ? parts[qsizetype(i)] : QString());
    Q_EMIT changed();
}

QString Science::infoLine() const
{
    QStringList parts;
    for (const ScienceBranch* b : inLineOrder())
        parts << b->GetScienceInfo();
    return parts.join(QLatin1Char('|'));
}

QVariantList Science::allocationValues() const
{
    QVariantList out;
    for (const ScienceBranch* b : inLineOrder())
        out.append(qint32(b->BusyMen()));
    return out;
}

void Science::reportAllocation() const
{
    if (const Game* game = m_country ? m_country->game() : nullptr)
        game->decide(*m_country, RoomMessage::SetScience, allocationValues());
}
