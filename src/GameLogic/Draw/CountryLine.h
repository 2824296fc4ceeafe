#pragma once

// One run of equal cells down one column of the drawn map: the cells (X, Y) .. (X + length - 1, Y).
struct CountryLine
{
    CountryLine() = default;
    CountryLine(int length, int X, int Y) : length(length), X(X), Y(Y) {}

    int length = 0;
    int X = 0; // world x of the first cell: the picture row where the run starts
    int Y = 0; // world y of the run: the picture column
    bool operator==(const CountryLine&) const = default;
};
