#pragma once
#include "Screens/BaseScreen.h"

class MapControl;

// The replay after a game: a slider picks a year and the map shows who held each cell once that
// year was over. The years are the running game's yearly snapshots; the screen only reads them.
// From here the statistics chart (when the game kept statistics) or the main menu.
class ScrHistory : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrHistoryBase)
    Q_MOC_INCLUDE("UIcontrols/MapControl.h")

    Q_PROPERTY(MapControl* map MEMBER m_map NOTIFY mapChanged)
    Q_PROPERTY(double curYear READ curYear NOTIFY yearChanged)
    Q_PROPERTY(double drawedYear READ drawedYear NOTIFY yearChanged)
    Q_PROPERTY(int yearsNum READ yearsNum NOTIFY yearsNumChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY yearChanged)
    Q_PROPERTY(bool hasChart READ hasChart CONSTANT)

public:
    explicit ScrHistory(QQuickItem* parent = nullptr);

    // The index of the chosen snapshot, and of the one last drawn; -1 with no snapshot at all.
    double curYear() const { return m_curYear; }
    double drawedYear() const { return m_drawedYear; }
    // The snapshots stored so far; read again at every change of the year.
    int yearsNum() const;
    // The game year of the chosen snapshot (a loaded game's first one is the year after the
    // load); empty with no snapshot.
    QString yearText() const;
    // Only a game that kept statistics has a chart to show.
    bool hasChart() const;

    // The slider moved to v: year v (from 1) is shown, held inside the stored years.
    Q_INVOKABLE void changeYear(double v);
    Q_INVOKABLE void openChart();
    // The slider is always the large one here.
    Q_INVOKABLE static bool isSliderFat() { return true; }

    static const QString kAdsLocation;

Q_SIGNALS:
    void mapChanged();
    void yearChanged();
    void yearsNumChanged();

protected:
    void componentComplete() override;

private:
    void draw(int index);

    MapControl* m_map = nullptr;
    double m_curYear = 0;
    double m_drawedYear = 0;
    int m_knownYears = 0;
};
