/*
 * Serves the rules by section id: sections() fixes the order, lineCount() sets the bounds and
 * line() fetches the text.
 */
#include "Screens/ScrRules.h"

#include "utils/Str.h"

ScrRules::ScrRules(QQuickItem* parent) : BaseScreen(parent) {}

QStringList ScrRules::sections()
{
    return {QStringLiteral("bd"), QStringLiteral("eco"), QStringLiteral("sci"),
            QStringLiteral("war"), QStringLiteral("tor")};
}

int ScrRules::lineCount(const QString& section)
{
    // 39 lines in all.
    const int index = int(sections().indexOf(section));
    // Matched to sections() by position, so the two must change together: "tor" has index 4 and
    // gets 7.
    static constexpr int counts[] = {8, 8, 8, 8, 7};
    return index < 0 ? 0 : counts[index];
}

void ScrRules::section_clickHandler(const QString& section)
{
    if (!sections().contains(section) || state() == section)
        return;
    setState(section);
}

QString ScrRules::line(const QString& section, int k)
{
    if (k < 0 || k >= lineCount(section))
        return QString();
    return Str::getBase(QStringLiteral("RU_%1_%2").arg(section).arg(k));
}

QStringList ScrRules::lines(const QString& section)
{
    QStringList out;
    for (int k = 0; k < lineCount(section); ++k)
        out << line(section, k);
    return out;
}
