#pragma once
#include <QString>

// The screens and popups the app opens from C++, each with the file of the QML module that makes
// it. A new screen is one row in the table behind screenFile().
enum class Screen
{
    MainMenu,
    MapCreation,
    CountrySelect,
    OnlineHall,
    OnlineCountrySelect,
    Game,
    GameOver,
    History,
    Stats,
    Ratings,
    Rules,
    Authors,
};

enum class Popup
{
    SaveLoad,
    ChangeStat,
};

// The file in the module, as KavoView::openScreenFile takes it.
QString screenFile(Screen screen);
QString popupFile(Popup popup);
// The same file as a resource URL, for a component made straight on an engine.
QString screenUrl(Screen screen);
