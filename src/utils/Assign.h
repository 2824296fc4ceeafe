#pragma once
#include <utility>

// The one step every notifying setter takes: stores the value and answers whether it differed,
// so that a change notice goes out only for a real change.
template <class Field, class Value>
bool assignChanged(Field& field, Value&& value)
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    return true;
}
