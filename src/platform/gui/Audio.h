#pragma once
#include <QObject>
#include <QUrl>

// The sound system as the game sees it: one music channel that plays a track once and tells when
// it ended or could not be loaded, and the short turn sound. The app uses Qt Multimedia; tests use
// a fake, so no audio device is ever needed.
class Audio : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Audio() override = default;

    // Starts the track from its beginning, replacing whatever the channel played.
    virtual void playMusic(const QUrl& track) = 0;
    virtual void stopMusic() = 0;
    // Plays the turn sound once, from its start.
    virtual void playTurnSound() = 0;

Q_SIGNALS:
    void musicEnded();
    void musicError();
};
