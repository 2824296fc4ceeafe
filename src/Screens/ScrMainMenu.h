#pragma once
#include "Screens/BaseScreen.h"

// The main menu: the first screen and the end of every road back. Opening it ends whatever ran
// before: the running game is dropped and both online connections are closed.
class ScrMainMenu : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrMainMenuBase)

public:
    // The menu's entries, by button number 1..6.
    enum Entry
    {
        NewGame = 1,
        Online,
        LoadGame,
        Ratings,
        Rules,
        Authors
    };
    Q_ENUM(Entry)

    explicit ScrMainMenu(QQuickItem* parent = nullptr);

    bool leavesBackToSystem() const override { return true; }

    // "normal" above 400 high, "small" otherwise.
    Q_INVOKABLE static QString stateForHeight(double height);
    // Whether the screen or popup behind the button exists in this build.
    Q_INVOKABLE static bool entryAvailable(int button);
    // Opens what the button leads to; a button whose target is missing does nothing.
    Q_INVOKABLE void openEntry(int button);

    // The radar sweep's angle in degrees, ms after it started: a full turn every kSweepMs with a
    // power easing, starting over whenever it ends.
    Q_INVOKABLE static double sweepAngle(double ms);
    static constexpr double kSweepMs = 9000;

    // What each button opens, as a file of the interface module.
    static QString entryFile(int button);

protected:
    void componentComplete() override;
};
