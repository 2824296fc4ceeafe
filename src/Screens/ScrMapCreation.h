#pragma once
#include "Screens/BaseScreen.h"

#include <memory>

class BackgroundWorker;
class ChannelReceiver;
class MapControl;
class RealMapControl;
class World;

// Map creation, the first step of a new game: the player sets the size, the number of countries
// and the share of sea, or frames part of the world picture; Generate makes the map in the
// background and previews it; Next starts a new game on it and opens the country selection.
// Views states: "randomMap", "realMap", "generating", "tooMuchWater", "realMapReady",
// "randomMapReady".
class ScrMapCreation : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrMapCreationBase)
    Q_MOC_INCLUDE("UIcontrols/MapControl.h")
    Q_MOC_INCLUDE("UIcontrols/RealMapControl.h")

    Q_PROPERTY(MapControl* map MEMBER m_map NOTIFY layoutChanged)
    Q_PROPERTY(RealMapControl* realMap MEMBER m_realMap NOTIFY layoutChanged)
    Q_PROPERTY(int sizeMin READ sizeMin CONSTANT)
    Q_PROPERTY(int sizeMax READ sizeMax CONSTANT)
    Q_PROPERTY(int countriesMin READ countriesMin CONSTANT)
    Q_PROPERTY(int countriesMax READ countriesMax CONSTANT)
    Q_PROPERTY(int waterMin READ waterMin CONSTANT)
    Q_PROPERTY(int waterMax READ waterMax CONSTANT)
    // The sliders' starting values: the last choices, held inside the ranges.
    Q_PROPERTY(int startSize READ startSize CONSTANT)
    Q_PROPERTY(int startCountries READ startCountries CONSTANT)
    Q_PROPERTY(int startWater READ startWater CONSTANT)
    Q_PROPERTY(bool realMapChecked READ realMapChecked NOTIFY realMapCheckedChanged)
    Q_PROPERTY(bool hasWorld READ hasWorld NOTIFY generatedWorldChanged)

public:
    static constexpr int kSizeMin = 30;
    static constexpr int kSizeMax = 200;
    static constexpr int kCountriesMin = 2;
    static constexpr int kCountriesMax = 20;
    static constexpr int kWaterMin = 0;
    static constexpr int kWaterMax = 70;

    // What a Generate press asks the worker for, once the slider values are made whole numbers
    // inside the ranges, with never more countries than cells.
    struct Request
    {
        int size;
        int countries;
        int water;
    };
    static Request clampRequest(double size, double countries, double water);

    explicit ScrMapCreation(QQuickItem* parent = nullptr);
    ~ScrMapCreation() override;

    int sizeMin() const { return kSizeMin; }
    int sizeMax() const { return kSizeMax; }
    int countriesMin() const { return kCountriesMin; }
    int countriesMax() const { return kCountriesMax; }
    int waterMin() const { return kWaterMin; }
    int waterMax() const { return kWaterMax; }
    int startSize() const;
    int startCountries() const;
    int startWater() const;
    bool realMapChecked() const { return m_realMapChecked; }
    bool hasWorld() const { return m_world != nullptr; }
    World* generatedWorld() const { return m_world.get(); }
    BackgroundWorker* worker() const { return m_worker; }

    // The check box was clicked.
    Q_INVOKABLE void MapTypeCB_changeHandler(bool checked);
    Q_INVOKABLE void AnotherMap_clickHandler();
    Q_INVOKABLE void Generate_clickHandler(double size, double countries, double water);
    Q_INVOKABLE void Next_clickHandler();
    // Fat sliders on short screens: at most 320 high when the main group is wider than high,
    // else at most 640.
    Q_INVOKABLE static bool isSliderFat(double groupWidth, double groupHeight, double screenHeight);

    // The worker's one answer (empty: the framed picture is mostly sea).
    void handleResultMessage(const QString& text);

    // Tests make generation reproducible.
    static void setWorkerSeed(std::optional<std::uint64_t> seed);

Q_SIGNALS:
    void layoutChanged();
    void realMapCheckedChanged();
    void generatedWorldChanged();

protected:
    void componentComplete() override;

private:
    QString modeState() const;
    void setWorld(std::unique_ptr<World> world);
    // Drops the running worker, cancelling it; its answer, if it still comes, is dropped too.
    void stopWorker();

    MapControl* m_map = nullptr;
    RealMapControl* m_realMap = nullptr;
    bool m_realMapChecked = false;
    std::unique_ptr<World> m_world;
    BackgroundWorker* m_worker = nullptr;
    ChannelReceiver* m_receiver = nullptr;
};
