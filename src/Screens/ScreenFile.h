#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The screens and popups the app opens, each with the file of the QML module that makes it. A new
// screen is one row in the table behind screenFile(). QML names them as ScreenFile.Game and
// ScreenFile.ChangeStat (the two lists share no name).
namespace ScreenFile {
Q_NAMESPACE
QML_ELEMENT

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
Q_ENUM_NS(Screen)

enum class Popup
{
    SaveLoad,
    ChangeStat,
};
Q_ENUM_NS(Popup)

} // namespace ScreenFile

using ScreenFile::Popup;
using ScreenFile::Screen;

// The file in the module, as KavoView::openScreenFile takes it.
QString screenFile(Screen screen);
QString popupFile(Popup popup);
// The same file as a resource URL, for a component made straight on an engine.
QString screenUrl(Screen screen);
