#pragma once
#include <QImage>

// The flags of the countries 1..20, rendered once from the embedded pictures on first use and
// handed out as the same image every time after.
class CountryFlags
{
public:
    // A static class: constructing it is an error.
    CountryFlags();

    // Every flag is rendered at this size (3:2), large enough for the biggest flag on the map.
    static constexpr int Width = 300;
    static constexpr int Height = 200;

    // The flag of the country id, or a null image for an id outside 1..20.
    static QImage GetCountryFlag(int id);
};
