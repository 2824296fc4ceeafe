#pragma once
#include "GameLogic/Generator/World.h"

#include <algorithm>
#include <memory>

namespace testing_support {

// A generator world whose border lists answer membership by searching themselves from the front:
// the same answers as the lists' table, more slowly. The reference the table is checked against.
class PlainWorld : public Generator::World
{
public:
    // The list of a PlainWorld.
    class List : public Generator::BorderList
    {
    public:
        using BorderList::BorderList;
        bool contains(int cell) const override
        {
            return std::find(cells().begin(), cells().end(), cell) != cells().end();
        }
    };

protected:
    std::unique_ptr<Generator::BorderList> makeBorderList(int cellCount) const override
    {
        return std::make_unique<List>(cellCount);
    }
};

} // namespace testing_support
