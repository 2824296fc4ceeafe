#include "Screens/ScrMapCreation.h"

#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoGenerator.h"
#include "KavoView.h"
#include "Settings.h"
#include "UIcontrols/MapControl.h"
#include "UIcontrols/RealMapControl.h"
#include "platform/BackgroundWorker.h"
#include "platform/MessageChannel.h"

#include <algorithm>
#include <cmath>

namespace {

std::optional<std::uint64_t>& workerSeed()
{
    static std::optional<std::uint64_t> seed;
    return seed;
}

// A slider value as a whole number inside its range; no number gives the low end.
int whole(double v, int lo, int hi)
{
    if (!std::isfinite(v))
        return v > 0 ? hi : lo;
    return int(std::clamp(std::round(v), double(lo), double(hi)));
}

} // namespace

ScrMapCreation::Request ScrMapCreation::clampRequest(double size, double countries, double water)
{
    Request r;
    r.size = whole(size, kSizeMin, kSizeMax);
    r.countries = std::min(whole(countries, kCountriesMin, kCountriesMax), r.size * r.size);
    r.water = whole(water, kWaterMin, kWaterMax);
    return r;
}

void ScrMapCreation::setWorkerSeed(std::optional<std::uint64_t> seed)
{
    workerSeed() = seed;
}

ScrMapCreation::ScrMapCreation(QQuickItem* parent) : BaseScreen(parent)
{
    connect(this, &BaseScreen::screenLeft, this, &ScrMapCreation::stopWorker);
}

ScrMapCreation::~ScrMapCreation()
{
    stopWorker();
    // The preview must not keep drawing a world that is going.
    if (m_map)
        m_map->setWorld(nullptr);
}

void ScrMapCreation::componentComplete()
{
    BaseScreen::componentComplete();
    // Back opens the root view's main menu (made in the root view's context, which outlives
    // this screen).
    if (!backScreen())
        if (KavoView* view = KavoView::app())
            setBackScreen(view->mainMenu());
    setState(QStringLiteral("randomMap"));
}

int ScrMapCreation::startSize() const
{
    return whole(Settings::MapSize(), kSizeMin, kSizeMax);
}

int ScrMapCreation::startCountries() const
{
    return whole(Settings::CountriesNum(), kCountriesMin, kCountriesMax);
}

int ScrMapCreation::startWater() const
{
    return whole(Settings::WaterPercent(), kWaterMin, kWaterMax);
}

bool ScrMapCreation::isSliderFat(double groupWidth, double groupHeight, double screenHeight)
{
    return groupWidth > groupHeight ? screenHeight <= 320 : screenHeight <= 640;
}

QString ScrMapCreation::modeState() const
{
    return m_realMapChecked ? QStringLiteral("realMap") : QStringLiteral("randomMap");
}

void ScrMapCreation::setWorld(std::unique_ptr<World> world)
{
    if (m_map)
        m_map->setWorld(world.get());
    m_world = std::move(world);
    Q_EMIT generatedWorldChanged();
}

void ScrMapCreation::MapTypeCB_changeHandler(bool checked)
{
    // The preview goes, but the generated world stays held until a new one replaces it.
    if (m_map)
        m_map->setWorld(nullptr);
    if (m_realMapChecked != checked) {
        m_realMapChecked = checked;
        Q_EMIT realMapCheckedChanged();
    }
    // A change of mode during a generation lets it finish in the mode it was started in.
    if (m_worker)
        return;
    setState(modeState());
}

void ScrMapCreation::AnotherMap_clickHandler()
{
    setWorld(nullptr);
    setState(QStringLiteral("realMap"));
}

void ScrMapCreation::Generate_clickHandler(double size, double countries, double water)
{
    if (m_worker)
        return;
    const Request r = clampRequest(size, countries, water);
    setState(QStringLiteral("generating"));
    if (m_map && m_map->mapCanvas())
        m_map->mapCanvas()->setMapBmp(QImage());
    setWorld(nullptr);

    m_worker = KavoGenerator::createWorker(this, workerSeed());
    m_receiver = new ChannelReceiver(this);
    connect(m_receiver, &ChannelReceiver::message, this, &ScrMapCreation::handleResultMessage);
    if (m_realMapChecked && m_realMap)
        m_worker->setSharedProperty(QStringLiteral("realMap"), m_realMap->sampleMask(r.size));
    m_worker->setSharedProperty(QStringLiteral("size"), r.size);
    m_worker->setSharedProperty(QStringLiteral("cntrNum"), r.countries);
    m_worker->setSharedProperty(QStringLiteral("water"), r.water);
    m_worker->setSharedProperty(QStringLiteral("resultChannel"),
                                QVariant::fromValue(m_receiver->channel()));
    Settings::setMapSize(r.size);
    Settings::setCountriesNum(r.countries);
    Settings::setWaterPercent(r.water);
    m_worker->start();
}

void ScrMapCreation::handleResultMessage(const QString& text)
{
    // Only the running worker's answer counts.
    if (!m_worker || sender() != m_receiver)
        return;
    const bool traced = m_worker->sharedProperties().contains(QStringLiteral("realMap"));
    const int size = m_worker->sharedProperty(QStringLiteral("size")).toInt();
    const int countries = m_worker->sharedProperty(QStringLiteral("cntrNum")).toInt();
    stopWorker();
    if (text.isEmpty()) {
        setState(QStringLiteral("tooMuchWater"));
        return;
    }
    auto world = std::make_unique<World>();
    world->CreateEmptyWorldWithCountries(size, countries);
    if (!world->DecodeMap(text)) {
        // A map that does not decode is no map: back to choosing, Generate may be pressed again.
        setState(modeState());
        return;
    }
    setState(traced ? QStringLiteral("realMapReady") : QStringLiteral("randomMapReady"));
    setWorld(std::move(world));
}

void ScrMapCreation::stopWorker()
{
    if (m_receiver) {
        disconnect(m_receiver, nullptr, this, nullptr);
        delete m_receiver;
        m_receiver = nullptr;
    }
    if (m_worker) {
        BackgroundWorker* worker = m_worker;
        m_worker = nullptr;
        delete worker; // cancels the job and waits for its thread
    }
}

void ScrMapCreation::Next_clickHandler()
{
    const QString s = state();
    if (!m_world || (s != QLatin1String("realMapReady") && s != QLatin1String("randomMapReady")))
        return;
    if (m_map)
        m_map->setWorld(nullptr);
    auto* game = new Game;
    Kavo::setGame(game);
    game->setWorld(std::move(m_world));
    Q_EMIT generatedWorldChanged();
    // From the lobby the new map goes to a game room, where the room deals the countries.
    if (KavoView* view = KavoView::app())
        view->openScreen(Kavo::lobby_connection() ? Screen::OnlineCountrySelect
                                                  : Screen::CountrySelect);
}
