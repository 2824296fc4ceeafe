/*
 * Converts the neighbour rows of a country into variant maps that QML can show. Setting the
 * country rebuilds the whole list; the NeibInfo objects last only for the loop, so the maps hold
 * plain values.
 */
#include "UIcontrols/NeibList.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"
#include "Kavo.h"
#include "UIcontrols/Infos/NeibInfo.h"
#include "utils/Random.h"

#include <QVariantMap>

NeibList::NeibList(QObject* parent) : QObject(parent) {}

QObject* NeibList::cntr() const
{
    return m_cntr.data();
}

QObject* NeibList::world() const
{
    // Looked up at each call instead of being stored; bindings read it again only on cntrChanged.
    const Game* game = Kavo::game();
    return game ? game->world() : nullptr;
}

void NeibList::setCntr(QObject* country)
{
    // Null or an object of another type gives a null country, which leaves the list empty.
    m_cntr = qobject_cast<Country*>(country);
    m_rows.clear();
    const Game* game = Kavo::game();
    if (m_cntr && game && game->world()) {
        for (const auto& info : NeibInfo::getNeibs(m_cntr, *game->world())) {
            // The face is drawn once, when the row is made to show its relation.
            const QString face = NeibInfo::faceFor(info->relation(), Random::app().next() * 999);
            m_rows.append(QVariantMap{
                {QStringLiteral("neibId"), info->Id()},
                {QStringLiteral("neibName"), torUtils::GetCountryName(info->Id())},
                {QStringLiteral("relation"), info->relation()},
                {QStringLiteral("territory"), info->territory()},
                {QStringLiteral("population"), info->population()},
                {QStringLiteral("face"), QStringLiteral("qrc:/Images/%1.svg").arg(face)},
                {QStringLiteral("flag"), QStringLiteral("qrc:/flags/f%1.svg").arg(info->Id())},
            });
        }
    }
    // Sent last, since rows and world are announced by it too, and sent even for the same country,
    // whose rows were made anew.
    Q_EMIT cntrChanged();
}
