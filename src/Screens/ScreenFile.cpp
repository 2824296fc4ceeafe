/*
 * Maps the Screen and Popup enums to QML file names through two constant tables, where the enum
 * value is the index. screenUrl() builds on screenFile() and only adds the module's resource
 * prefix.
 */
#include "Screens/ScreenFile.h"

#include <array>
#include <cstddef>

namespace {

// Indexed by Screen; the order is the enum's.
constexpr std::array kScreenFiles = {
    "Screens/ScrMainMenu.qml",
    "Screens/ScrMapCreation.qml",
    "Screens/ScrCountrySelect.qml",
    "Screens/ScrOnlineHall.qml",
    "Screens/ScrOnlineCountrySelect.qml",
    "Screens/ScrGame.qml",
    "Screens/ScrGameOver.qml",
    "Screens/ScrHistory.qml",
    "Screens/ScrStats.qml",
    "Screens/ScrRatings.qml",
    "Screens/ScrRules.qml",
    "Screens/ScrAuthors.qml",
};
// Ties the table's length to the last enumerator, so a screen added at the end without a row stops
// the build. Two swapped rows still compile.
static_assert(kScreenFiles.size() == std::size_t(Screen::Authors) + 1);

// Indexed by Popup.
constexpr std::array kPopupFiles = {
    "UIcontrols/Popups/PopupSaveLoad.qml",
    "UIcontrols/Popups/PopupChangeStat.qml",
};
static_assert(kPopupFiles.size() == std::size_t(Popup::ChangeStat) + 1);

} // namespace

QString screenFile(Screen screen)
{
    return QString::fromLatin1(kScreenFiles[std::size_t(screen)]);
}

QString popupFile(Popup popup)
{
    return QString::fromLatin1(kPopupFiles[std::size_t(popup)]);
}

QString screenUrl(Screen screen)
{
    return QStringLiteral("qrc:/qt/qml/Torvane/") + screenFile(screen);
}
