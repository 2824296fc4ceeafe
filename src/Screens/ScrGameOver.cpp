/*
 * Settles a finished game into a result and, where one applies, a score, then chooses where the
 * player goes next. Settling is queued from componentComplete() and also forced by leave(),
 * whichever comes first, and it takes effect once. The game and world are read afresh from Kavo at
 * each step, and a missing one is tolerated. nextScreen() depends on the stored result, so
 * settling has to come before it.
 */
#include "Screens/ScrGameOver.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Screens/RatingTable.h"
#include "platform/gui/AdsCalls.h"
#include "utils/Str.h"

#include <QTimer>

namespace {

// Id 0, a negative id, an id past the end of the list and a null world all give null, so a winner
// or loser that does not exist can be passed straight in.
Country* countryOf(const World* w, int id)
{
    if (!w || id < 1 || id >= int(w->Countries.size()))
        return nullptr;
    return w->Countries[std::size_t(id)];
}

} // namespace

ScrGameOver::ScrGameOver(QQuickItem* parent) : BaseScreen(parent)
{
    // The queued settle() checks this flag, so a screen left before the timer fires enters no
    // rating from it.
    connect(this, &BaseScreen::screenLeft, this, [this] { m_left = true; });
}

void ScrGameOver::componentComplete()
{
    BaseScreen::componentComplete();
    // The screen is made while the model is still inside the call that ended the game (a
    // destruction raises the end before the victory check has named the winner), so it reads
    // the result only once that call has returned.
    QTimer::singleShot(0, this, [this] {
        if (!m_left)
            settle();
    });
}

QString ScrGameOver::scoreLine() const
{
    return m_scored ? Str::getBase("Scores") + QString::number(m_score) : QString();
}

void ScrGameOver::settle()
{
    // Without this guard the queued call and leave() could enter the same game in the ratings
    // twice.
    if (m_settled)
        return;
    m_settled = true;
    Game* game = Kavo::game();
    const World* world = game ? game->world() : nullptr;
    const Country* winner = countryOf(world, game ? game->winner() : 0);
    // Nobody, or a computer country, has won.
    m_result =
        winner && !winner->IsRuledByAI() ? QStringLiteral("victory") : QStringLiteral("defeat");
    const bool single = game && world && game->onlineID().isEmpty() && game->playersNum() <= 1;
    // On defeat the score belongs to the loser, since the winner is then nobody or a computer
    // country. This relies on m_result being set above.
    const Country* player =
        single
            ? countryOf(world, m_result == QLatin1String("defeat") ? game->loser() : game->winner())
            : nullptr;
    if (player) {
        RatingRecord r;
        r.country = player->ID();
        r.ruler = player->rulerName();
        r.countries = world->countriesNum();
        r.size = world->size();
        r.kills = player->CountriesKilled;
        r.year = game->curYear();
        r.saves = game->saveCount();
        r.victory = m_result == QLatin1String("victory");
        r.neibs = player->startNeibs;
        r.sci = player->sci ? player->sci->levelSum() : 0;
        RatingTable::enter(r);
        m_score = torUtils::CalculateScores(r);
        m_scored = true;
        AdsCalls::trackLevel(m_result, AdsCalls::kLevelTypeArea, m_score, 0,
                             QStringLiteral("game result"));
    }
    Q_EMIT settledChanged();
}

// With two humans on one device, the first one's defeat leaves one alive, so play resumes; when
// the last human falls the count is 0 and the replay is next.
Screen ScrGameOver::nextScreen() const
{
    Game* game = Kavo::game();
    const World* world = game ? game->world() : nullptr;
    int humans = 0;
    if (world) {
        for (int id = 1; id <= world->countriesNum(); ++id) {
            const Country* c = countryOf(world, id);
            if (c && !c->IsRuledByAI() && !c->IsDead())
                ++humans;
        }
    }
    const bool online = game && !game->onlineID().isEmpty();
    if (game && !online && humans > 0 && m_result == QLatin1String("defeat"))
        return Screen::Game;
    return Screen::History;
}

void ScrGameOver::leave()
{
    setAskBeforeBack(QJSValue());
    settle();
    KavoView* view = KavoView::app();
    if (!view)
        return;
    const Screen next = nextScreen();
    if (view->openScreen(next))
        return;
    // Without the replay, the chart it leads to, when the game kept statistics.
    const Game* game = Kavo::game();
    // The chart stands in for the replay alone; if the game screen fails to open, control falls
    // through to going back.
    if (next == Screen::History && game && game->stats() && view->openScreen(Screen::Stats))
        return;
    KavoView::goBack();
}
