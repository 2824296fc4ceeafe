/*
 * Turns the records of RatingTable::shown() into plain maps when the component completes, adding
 * the place, the country's name and the score, and then tells the view to read the finished list.
 */
#include "Screens/ScrRatings.h"

#include "Screens/RatingTable.h"

ScrRatings::ScrRatings(QQuickItem* parent) : BaseScreen(parent) {}

void ScrRatings::componentComplete()
{
    BaseScreen::componentComplete();
    m_ratings.clear();
    int place = 0;
    for (const RatingRecord& r : RatingTable::shown()) {
        // The place is the position in shown(), counted from 1, so two equal scores at the top
        // still get 1 and 2.
        m_ratings.append(QVariantMap{
            {QStringLiteral("place"), ++place},
            {QStringLiteral("country"), r.country},
            {QStringLiteral("countryName"), torUtils::GetCountryName(r.country)},
            {QStringLiteral("ruler"), r.ruler},
            {QStringLiteral("countries"), r.countries},
            {QStringLiteral("size"), r.size},
            {QStringLiteral("kills"), r.kills},
            {QStringLiteral("year"), r.year},
            {QStringLiteral("saves"), r.saves},
            {QStringLiteral("victory"), r.victory},
            {QStringLiteral("neibs"), r.neibs},
            {QStringLiteral("sci"), r.sci},
            {QStringLiteral("score"), torUtils::CalculateScores(r)},
        });
    }
    Q_EMIT ratingsChanged();
}
