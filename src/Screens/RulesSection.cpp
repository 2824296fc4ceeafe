/*
 * Holds a rules tile's properties, signalling only real changes, and looks its name up on each
 * read.
 */
#include "Screens/RulesSection.h"

#include "Screens/ScrRules.h"

RulesSection::RulesSection(QQuickItem* parent) : QQuickItem(parent) {}

void RulesSection::setSection(const QString& s)
{
    if (s == m_section)
        return;
    m_section = s;
    // Also announces SectionName, which is computed from the section and has no signal of its own.
    Q_EMIT sectionChanged();
}

QString RulesSection::SectionName() const
{
    return ScrRules::line(m_section, 0);
}

void RulesSection::setImg(const QString& v)
{
    if (v == m_img)
        return;
    m_img = v;
    Q_EMIT imgChanged();
}

void RulesSection::setIsSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    Q_EMIT isSelectedChanged();
}
