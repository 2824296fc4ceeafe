#include "Screens/ScrCountrySelect.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Settings.h"
#include "UIcontrols/MapControl.h"
#include "utils/Random.h"
#include "utils/Str.h"

#include <QQmlComponent>
#include <QQmlEngine>

ScrCountrySelect::ScrCountrySelect(QQuickItem* parent) : BaseScreen(parent) {}

void ScrCountrySelect::componentComplete()
{
    BaseScreen::componentComplete();
    // Back opens a new map creation. The component is made here, on the engine, and not declared
    // in the view: a screen made from a component declared inside this screen would lose its
    // bindings when this screen is destroyed after the navigation.
    if (!backScreen()) {
        if (QQmlEngine* engine = qmlEngine(this))
            setBackScreen(new QQmlComponent(engine, QUrl(screenUrl(Screen::MapCreation)), this));
    }
    Game* g = game();
    if (!g)
        return;
    if (m_map) {
        m_map->setWorld(g->world());
        if (MapImage* image = m_map->mapCanvas())
            connect(image, &MapImage::clicked, this, &ScrCountrySelect::onClicked);
    }
    newPlayer();
}

Game* ScrCountrySelect::game() const
{
    Game* g = Kavo::game();
    if (!g || !g->world() || g->world()->countriesNum() < 1)
        return nullptr;
    return g;
}

int ScrCountrySelect::countriesNum() const
{
    const Game* g = game();
    return g ? g->world()->countriesNum() : 0;
}

int ScrCountrySelect::playersNum() const
{
    const Game* g = Kavo::game();
    return g ? g->playersNum() : 0;
}

QString ScrCountrySelect::curCountryName() const
{
    return m_idx < 0 ? QString() : torUtils::GetCountryName(curCountryId());
}

void ScrCountrySelect::setRulerName(const QString& v)
{
    const QString name = v.left(kMaxNameLength);
    if (m_rulerName == name)
        return;
    m_rulerName = name;
    Q_EMIT rulerNameChanged();
}

bool ScrCountrySelect::canConfirm() const
{
    return !m_rulerName.trimmed().isEmpty();
}

void ScrCountrySelect::setIdx(int idx)
{
    if (m_idx == idx)
        return;
    m_idx = idx;
    Q_EMIT curCountryIdxChanged();
    // An open confirmation speaks of the choice as it is now: a tap on a country already taken
    // says so there, instead of leaving Play and New player silently refusing.
    if (m_askVisible)
        confirm();
}

void ScrCountrySelect::setAskPanel(bool visible, const QString& text, bool chooseAnother)
{
    m_askVisible = visible;
    m_askText = text;
    m_chooseAnother = chooseAnother;
    Q_EMIT askPanelChanged();
}

void ScrCountrySelect::newPlayer()
{
    Game* g = game();
    if (!g || m_started || !m_newPlayerEnabled)
        return;
    if (g->playersNum() > 0 && (!canConfirm() || isCountryBusy()))
        return;
    setAskPanel(false, QString(), false);
    if (g->playersNum() > 0)
        savePlayerInfo();
    g->setPlayersNum(g->playersNum() + 1);
    Q_EMIT playersNumChanged();
    randCountry();
    refreshRulerName();
    if (countriesNum() <= g->playersNum()) {
        m_newPlayerEnabled = false;
        Q_EMIT newPlayerEnabledChanged();
    }
}

void ScrCountrySelect::randCountry()
{
    setIdx(Random::app().index(countriesNum()));
}

void ScrCountrySelect::refreshRulerName()
{
    setRulerName(Str::getBase(QStringLiteral("Ruler%1").arg(Random::app().index(kRulerNames))));
}

void ScrCountrySelect::savePlayerInfo()
{
    const Game* g = game();
    if (!g)
        return;
    Country* c = g->world()->country(curCountryId());
    if (!c || c->ID() < 1)
        return;
    c->setRulerName(m_rulerName.trimmed());
    c->setIsRuledByAI(false);
}

void ScrCountrySelect::onClicked(double x, double y)
{
    const Game* g = game();
    if (!g || !m_map || !m_map->mapCanvas())
        return;
    World* w = g->world();
    const QPoint cell = m_map->mapCanvas()->cellAt(x, y, w->size());
    const PointState* p = w->cellAt(cell.x(), cell.y());
    if (!p || p->CurOwner < 1 || p->CurOwner > countriesNum())
        return;
    setIdx(p->CurOwner - 1);
}

void ScrCountrySelect::prevCountry()
{
    const int n = countriesNum();
    if (n < 1)
        return;
    setIdx(m_idx - 1 < 0 ? m_idx - 1 + n : m_idx - 1);
}

void ScrCountrySelect::nextCountry()
{
    const int n = countriesNum();
    if (n < 1)
        return;
    setIdx((m_idx + 1) % n);
}

bool ScrCountrySelect::isCountryBusy() const
{
    const Game* g = game();
    const Country* c = g ? g->world()->country(curCountryId()) : nullptr;
    return c && !c->IsRuledByAI();
}

void ScrCountrySelect::confirm()
{
    if (!game() || m_started || !canConfirm())
        return;
    if (isCountryBusy())
        setAskPanel(true, Str::getBase("Country_Ocupied"), true);
    else
        setAskPanel(true, m_rulerName.trimmed() + QStringLiteral(" - ") + curCountryName(), false);
}

void ScrCountrySelect::chooseAnother()
{
    setAskPanel(false, QString(), false);
}

void ScrCountrySelect::Play()
{
    Game* g = game();
    // Play is offered only for a free country, and it starts the game once.
    if (!g || m_started || !canConfirm() || isCountryBusy())
        return;
    m_started = true;
    savePlayerInfo();
    g->init();
    // The bonus is granted before the game screen opens, so that its first view shows it.
    if (Settings::AdsBonus())
        applyStartBonus();
    if (KavoView* view = KavoView::app())
        view->openScreen(Screen::Game);
}

void ScrCountrySelect::applyStartBonus()
{
    const Game* g = game();
    if (!g)
        return;
    for (Country* c : g->world()->Countries) {
        if (!c || c->ID() < 1 || c->IsRuledByAI() || !c->sci)
            continue;
        for (ScienceBranch* b : c->sci->branches) {
            // Level 1 to level 2 as a discovery raises it: the coefficient grows once and the
            // base cost by 1.37; progress and scientists stay.
            if (b->CurLevel() != 1)
                continue;
            b->SetScience(QStringLiteral("2,%1,%2").arg(b->Progress()).arg(b->BusyMen()));
        }
    }
    Settings::setAdsBonus(false);
}
