#pragma once
#include <QVariantList>

#include "Screens/BaseScreen.h"

// The ten best results: the stored ones mixed with the built-in list, best first. Read once,
// when the screen is made.
class ScrRatings : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrRatingsBase)

    // One map per row: place, country, countryName, ruler, countries, size, kills, year, saves,
    // victory, neibs, sci, score.
    Q_PROPERTY(QVariantList ratings READ ratings NOTIFY ratingsChanged)

public:
    explicit ScrRatings(QQuickItem* parent = nullptr);

    QVariantList ratings() const { return m_ratings; }

Q_SIGNALS:
    void ratingsChanged();

protected:
    void componentComplete() override;

private:
    QVariantList m_ratings;
};
