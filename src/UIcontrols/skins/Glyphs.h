/*
 * Gives QML one read-only string property for each glyph listed here. The strings are filled
 * through Glyph::text when the singleton is built and do not change afterwards, so the properties
 * have no notify signal. MEMBER lets them read the fields without getters, and CONSTANT keeps QML
 * from writing to them.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "utils/Glyph.h"

// The glyphs of the icon font for the views, by what they show: the same table the model uses.
class Glyphs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString commanderDied MEMBER m_commanderDied CONSTANT)
    Q_PROPERTY(QString loss MEMBER m_loss CONSTANT)
    Q_PROPERTY(QString city MEMBER m_city CONSTANT)
    Q_PROPERTY(QString money MEMBER m_money CONSTANT)
    Q_PROPERTY(QString close MEMBER m_close CONSTANT)
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)
    Q_PROPERTY(QString gain MEMBER m_gain CONSTANT)
    Q_PROPERTY(QString check MEMBER m_check CONSTANT)
    Q_PROPERTY(QString study MEMBER m_study CONSTANT)
    Q_PROPERTY(QString music MEMBER m_music CONSTANT)
    Q_PROPERTY(QString busy MEMBER m_busy CONSTANT)
    Q_PROPERTY(QString defend MEMBER m_defend CONSTANT)
    Q_PROPERTY(QString fish MEMBER m_fish CONSTANT)
    Q_PROPERTY(QString world MEMBER m_world CONSTANT)
    Q_PROPERTY(QString grain MEMBER m_grain CONSTANT)
    Q_PROPERTY(QString attack MEMBER m_attack CONSTANT)
    Q_PROPERTY(QString nextTurn MEMBER m_nextTurn CONSTANT)
    Q_PROPERTY(QString save MEMBER m_save CONSTANT)
    Q_PROPERTY(QString settings MEMBER m_settings CONSTANT)
    Q_PROPERTY(QString explore MEMBER m_explore CONSTANT)
    Q_PROPERTY(QString growth MEMBER m_growth CONSTANT)
    Q_PROPERTY(QString science MEMBER m_science CONSTANT)
    Q_PROPERTY(QString chat MEMBER m_chat CONSTANT)
    Q_PROPERTY(QString info MEMBER m_info CONSTANT)
    Q_PROPERTY(QString map MEMBER m_map CONSTANT)
    Q_PROPERTY(QString hire MEMBER m_hire CONSTANT)
    Q_PROPERTY(QString rest MEMBER m_rest CONSTANT)

private:
    // These initialisers run as the object is constructed and none uses another, so their order is
    // free. A new glyph needs both a field here and a property above; with the field alone, QML
    // cannot see it.
    QString m_commanderDied = Glyph::text(Glyph::CommanderDied);
    QString m_loss = Glyph::text(Glyph::Loss);
    QString m_city = Glyph::text(Glyph::City);
    QString m_money = Glyph::text(Glyph::Money);
    QString m_close = Glyph::text(Glyph::Close);
    QString m_back = Glyph::text(Glyph::Back);
    QString m_gain = Glyph::text(Glyph::Gain);
    QString m_check = Glyph::text(Glyph::Check);
    // Study, Defend, Attack, Explore and Rest are also the codes behind
    // WarlordRenderer::getActionIcon, so an order's icon is the same text from either class.
    QString m_study = Glyph::text(Glyph::Study);
    QString m_music = Glyph::text(Glyph::Music);
    QString m_busy = Glyph::text(Glyph::Busy);
    QString m_defend = Glyph::text(Glyph::Defend);
    QString m_fish = Glyph::text(Glyph::Fish);
    QString m_world = Glyph::text(Glyph::World);
    QString m_grain = Glyph::text(Glyph::Grain);
    QString m_attack = Glyph::text(Glyph::Attack);
    // Views know this one as nextTurn, the name in Q_PROPERTY. Renaming the field touches only its
    // MEMBER clause, while renaming the property touches the views that use it.
    QString m_nextTurn = Glyph::text(Glyph::NextTurn);
    QString m_save = Glyph::text(Glyph::Save);
    QString m_settings = Glyph::text(Glyph::Settings);
    QString m_explore = Glyph::text(Glyph::Explore);
    QString m_growth = Glyph::text(Glyph::Growth);
    QString m_science = Glyph::text(Glyph::Science);
    QString m_chat = Glyph::text(Glyph::Chat);
    QString m_info = Glyph::text(Glyph::Info);
    QString m_map = Glyph::text(Glyph::Map);
    QString m_hire = Glyph::text(Glyph::Hire);
    QString m_rest = Glyph::text(Glyph::Rest);
};
