#pragma once
#include "Screens/BaseScreen.h"

class Game;
class MapControl;

// Country selection of an offline game: one or more players on this device take turns, each
// choosing a country (by tapping the map or stepping through the countries) and a ruler name;
// Play starts the game and opens the game screen. The running game already holds the generated
// world, every country ruled by the computer. View states: "hor" and "ver".
class ScrCountrySelect : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrCountrySelectBase)
    Q_MOC_INCLUDE("UIcontrols/MapControl.h")

    Q_PROPERTY(MapControl* map MEMBER m_map NOTIFY layoutChanged)
    Q_PROPERTY(int curCountryIdx READ curCountryIdx NOTIFY curCountryIdxChanged)
    Q_PROPERTY(int curCountryId READ curCountryId NOTIFY curCountryIdxChanged)
    Q_PROPERTY(QString curCountryName READ curCountryName NOTIFY curCountryIdxChanged)
    Q_PROPERTY(QString rulerName READ rulerName WRITE setRulerName NOTIFY rulerNameChanged)
    Q_PROPERTY(int playersNum READ playersNum NOTIFY playersNumChanged)
    Q_PROPERTY(bool askPanelVisible READ askPanelVisible NOTIFY askPanelChanged)
    Q_PROPERTY(QString askPanelText READ askPanelText NOTIFY askPanelChanged)
    Q_PROPERTY(bool chooseAnotherVisible READ chooseAnotherVisible NOTIFY askPanelChanged)
    Q_PROPERTY(bool newPlayerEnabled READ newPlayerEnabled NOTIFY newPlayerEnabledChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY rulerNameChanged)

public:
    static constexpr int kRulerNames = 27;
    static constexpr int kMaxNameLength = 24;
    explicit ScrCountrySelect(QQuickItem* parent = nullptr);

    int curCountryIdx() const { return m_idx; }
    int curCountryId() const { return m_idx + 1; }
    QString curCountryName() const;
    const QString& rulerName() const { return m_rulerName; }
    // The player's edit of the name field.
    void setRulerName(const QString& v);
    int playersNum() const;
    bool askPanelVisible() const { return m_askVisible; }
    const QString& askPanelText() const { return m_askText; }
    bool chooseAnotherVisible() const { return m_chooseAnother; }
    bool newPlayerEnabled() const { return m_newPlayerEnabled; }
    // A name of at least one visible character.
    bool canConfirm() const;

    Q_INVOKABLE void newPlayer();
    // A tap on the map image at a point of the image.
    Q_INVOKABLE void onClicked(double x, double y);
    Q_INVOKABLE void refreshRulerName();
    Q_INVOKABLE void prevCountry();
    Q_INVOKABLE void nextCountry();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void chooseAnother();
    Q_INVOKABLE void Play();

    // The country the current choice points at is taken by an earlier player.
    bool isCountryBusy() const;

Q_SIGNALS:
    void layoutChanged();
    void curCountryIdxChanged();
    void rulerNameChanged();
    void playersNumChanged();
    void askPanelChanged();
    void newPlayerEnabledChanged();

protected:
    void componentComplete() override;

private:
    // The running game with a world of at least one country, or null.
    Game* game() const;
    int countriesNum() const;
    void setIdx(int idx);
    void setAskPanel(bool visible, const QString& text, bool chooseAnother);
    void savePlayerInfo();
    void randCountry();
    void applyStartBonus();

    MapControl* m_map = nullptr;
    int m_idx = -1;
    QString m_rulerName;
    bool m_askVisible = false;
    QString m_askText;
    bool m_chooseAnother = false;
    bool m_newPlayerEnabled = true;
    bool m_started = false;
};
