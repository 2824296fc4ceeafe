#pragma once
#include "platform/gui/Audio.h"

#include <QList>
#include <QUrl>

// A sound system that plays nothing and remembers what it was asked; the test says when a track
// ends or fails to load.
class FakeAudio : public Audio
{
public:
    using Audio::Audio;

    void playMusic(const QUrl& track) override
    {
        played.append(track);
        playing = true;
    }
    void stopMusic() override
    {
        playing = false;
        ++stops;
    }
    void playTurnSound() override { ++turnSounds; }

    void endTrack() { Q_EMIT musicEnded(); }
    void failTrack() { Q_EMIT musicError(); }

    QList<QUrl> played;
    bool playing = false;
    int stops = 0;
    int turnSounds = 0;
};
