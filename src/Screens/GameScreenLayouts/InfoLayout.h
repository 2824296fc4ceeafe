#pragma once
#include "GameTab.h"
#include "TorEventModel.h"

// The info tab: the current country's flag and figures, and the year's events that concern it.
class InfoLayout : public GameTab
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoLayoutBase)

    Q_PROPERTY(TorEventModel* events READ events CONSTANT)

public:
    explicit InfoLayout(QQuickItem* parent = nullptr);

    TorEventModel* events() { return &m_events; }

    // The events of the log for the country whose turn it is, and those for every country.
    Q_INVOKABLE void onNextTurn();

protected:
    void componentComplete() override;
    void nextTurn() override { onNextTurn(); }

private:
    TorEventModel m_events;
};
