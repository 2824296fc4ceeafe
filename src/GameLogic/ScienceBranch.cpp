/*
 * Turns the yearly work of scientists into levels, each of which multiplies the base cost by 1.37
 * and the coefficient by its growth factor. The price charged depends on the owner's
 * sciPotential(), so it is worked out on every call and never stored. Develop() moves level, base
 * cost and coefficient together, while SetScience() rebuilds the last two from the level it reads.
 */
#include "GameLogic/ScienceBranch.h"

#include "GameLogic/Country.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/Science.h"
#include "utils/Num.h"
#include "utils/Str.h"
#include "utils/TextFields.h"

#include <cmath>

ScienceBranch::ScienceBranch(Science* owner, const QString& name, const QString& icon, double coeff,
                             double coeffGrowth, int originalTNL)
    : QObject(owner), m_owner(owner), m_name(name), m_icon(icon), m_originalTNL(originalTNL),
      m_coeff(coeff), m_coeffGrowth(coeffGrowth)
{}

// Changes the number alone: the coefficient and the base cost stay as they were.
void ScienceBranch::setCurLevel(int v)
{
    if (m_curLevel == v)
        return;
    m_curLevel = v;
    Q_EMIT changed();
}

void ScienceBranch::setProgress(int v)
{
    if (m_progress == v)
        return;
    m_progress = v;
    Q_EMIT changed();
}

void ScienceBranch::setBusyMen(int v)
{
    if (m_busyMen == v)
        return;
    m_busyMen = v;
    Q_EMIT changed();
}

int ScienceBranch::ToNextLevel() const
{
    return Num::ceilInt(m_originalTNL / m_owner->sciPotential());
}

int ScienceBranch::NeedMen() const
{
    return Num::sub(ToNextLevel(), m_progress);
}

void ScienceBranch::Develop()
{
    m_progress = Num::add(m_progress, m_busyMen);
    const int cost = ToNextLevel();
    if (m_progress < cost || m_curLevel >= MaxLevel) {
        Q_EMIT changed();
        return;
    }
    m_progress -= cost;
    m_originalTNL = Num::toInt(m_originalTNL * 1.37);
    m_curLevel = Num::add(m_curLevel, 1);
    m_coeff *= m_coeffGrowth;
    if (Country* c = m_owner->country(); c && c->events())
        c->events()->Add(c, EventKind::Level, {m_name, QString::number(m_curLevel)});
    const int next = ToNextLevel();
    // Keeps a large surplus from buying a second level. With base cost 100, potential 1 and
    // progress 390, paying 100 leaves 290; the next level costs 137, so progress is cut to 136.
    if (m_progress >= next)
        m_progress = next - 1;
    Q_EMIT changed();
    Q_EMIT m_owner->changed();
}

QString ScienceBranch::GetScienceInfo() const
{
    return QStringLiteral("%1,%2,%3").arg(m_curLevel).arg(m_progress).arg(m_busyMen);
}

void ScienceBranch::SetScience(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(','));
    m_curLevel = TextFields::intAt(f, 0);
    m_progress = TextFields::intAt(f, 1);
    m_busyMen = TextFields::intAt(f, 2);
    // Level 1 means no steps and leaves both values alone; level 3 applies two. The factors
    // multiply what is already there, so a second call on the same branch would compound them.
    const double steps = double(m_curLevel) - 1;
    m_coeff *= std::pow(m_coeffGrowth, steps);
    m_originalTNL = Num::toInt(m_originalTNL * std::pow(1.37, steps));
    Q_EMIT changed();
}
