/*
 * Draws the embedded flag pictures into images once and answers requests by country id from that
 * table.
 */
#include "GameLogic/Draw/CountryFlags.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <array>
#include <stdexcept>

namespace {

constexpr int FlagCount = 20;

QImage render(int id)
{
    QImage img(CountryFlags::Width, CountryFlags::Height, QImage::Format_ARGB32);
    // A new QImage of a given size holds uninitialised pixels; zero makes them transparent, and a
    // picture that fails to load stays so.
    img.fill(0);
    QSvgRenderer svg(QStringLiteral(":/flags/f%1.svg").arg(id));
    if (!svg.isValid())
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return img;
}

} // namespace

CountryFlags::CountryFlags()
{
    throw std::logic_error("it's static class");
}

QImage CountryFlags::GetCountryFlag(int id)
{
    if (id < 1 || id > FlagCount)
        return {};
    // Built on the first valid request; index 0 holds flag 1, hence the shifts by one.
    static const std::array<QImage, FlagCount> flags = [] {
        std::array<QImage, FlagCount> all;
        for (int i = 0; i < FlagCount; ++i)
            all[std::size_t(i)] = render(i + 1);
        return all;
    }();
    return flags[std::size_t(id - 1)];
}
