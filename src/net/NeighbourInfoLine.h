#pragma once
#include <QString>

class Country;

// The game room's line for one neighbour of a player's country: "n|id|land cells|free citizens",
// id 0 standing for the open sea next to the country.
struct NeighbourInfoLine
{
    int id = 0;
    int land = 0;
    int citizens = 0;

    static NeighbourInfoLine read(const QString& line);
    // The line of a neighbouring country, or of the open sea (null).
    static QString write(const Country* neighbour);
};
