#pragma once
#include <QMetaType>
#include <QObject>

// One order a commander can be given: an order code and the country it is aimed at (0 for every
// order but an attack, and for an attack on unowned land or open sea).
struct OrderChoice
{
    Q_GADGET
    Q_PROPERTY(int order MEMBER order)
    Q_PROPERTY(int target MEMBER target)

public:
    int order = 0;
    int target = 0;

    friend bool operator==(const OrderChoice&, const OrderChoice&) = default;
};
Q_DECLARE_METATYPE(OrderChoice)
