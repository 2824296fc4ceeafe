/*
 * Hands QML the research branches of the tab's current country and tells it when they are
 * replaced. countryChanged takes up a new country, checkScience notices new research in the same
 * one, and both emit branchListChanged so that branches is read again.
 */
#include "ScienceLayout.h"

#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"

ScienceLayout::ScienceLayout(QQuickItem* parent) : GameTab(parent)
{
    countryChanged();
}

void ScienceLayout::countryChanged()
{
    disconnect(m_conn);
    if (Country* c = cntr())
        m_conn = connect(c, &Country::changed, this, &ScienceLayout::checkScience);
    m_sci = cntr() ? cntr()->sci : nullptr;
    Q_EMIT branchListChanged();
}

// Runs on each Country::changed; comparing pointers keeps unrelated changes from signalling the
// list anew.
void ScienceLayout::checkScience()
{
    Science* now = cntr() ? cntr()->sci : nullptr;
    if (now == m_sci)
        return;
    m_sci = now;
    Q_EMIT branchListChanged();
}

QList<QObject*> ScienceLayout::branchList() const
{
    const Science* s = m_sci;
    if (!s)
        return {};
    // A fixed order: the working order of the branches changes as they give up scientists.
    return {s->Scientific, s->PopulationDense, s->Monetary,
            s->PopGrowth,  s->WarTech,         s->Agriculture};
}

QVariantList ScienceLayout::branches() const
{
    QVariantList out;
    for (QObject* b : branchList())
        out.append(QVariant::fromValue(b));
    return out;
}
