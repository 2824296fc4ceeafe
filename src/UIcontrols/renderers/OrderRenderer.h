#pragma once
#include <QString>

// The text of a row of the order list.
class OrderRenderer
{
public:
    OrderRenderer() = delete;

    // The order's name; an attack names its target country; an unknown code shows nothing.
    static QString getText(int order, int target);
};
