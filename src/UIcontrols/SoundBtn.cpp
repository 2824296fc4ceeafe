/*
 * One music state, a function-local static, serves all the switches; a SoundBtn object only passes
 * the shared change notice on as its own signal. A switch that completes reads the preference and
 * may start a track. When the player reports a track's end another track is drawn and played,
 * while a load error turns the music off. setAudio has to come before the first switch completes,
 * or PlayMusic finds no player and turns the music off.
 */
#include "UIcontrols/SoundBtn.h"

#include "Settings.h"
#include "platform/gui/Audio.h"
#include "utils/Random.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

struct MusicState
{
    bool isMusicOn = false;
    bool channel = false;   // music was started in this run
    bool listening = false; // the channel's end and the track's load error are heard
    int musicPlayingIndex = -1;
    // Becomes null by itself when the player is destroyed, so the null tests below also cover a
    // player that has gone.
    QPointer<Audio> audio;
    QMetaObject::Connection ended, failed;
};

MusicState& music()
{
    static MusicState s;
    return s;
}

MusicNotices* notices()
{
    static MusicNotices n;
    return &n;
}

void setMusicOn(bool on)
{
    if (music().isMusicOn == on)
        return;
    music().isMusicOn = on;
    Q_EMIT notices()->isMusicOnChanged();
}

// A track that cannot be loaded switches the music off for this run; the stored preference stays,
// so the next run tries again.
void onError()
{
    MusicState& m = music();
    if (!m.listening)
        return;
    // Cleared before the stop, so notices still queued at this point are ignored when they arrive.
    m.listening = false;
    if (m.audio)
        m.audio->stopMusic();
    setMusicOn(false);
}

void onEnded()
{
    if (music().listening)
        SoundBtn::PlayMusic();
}

} // namespace

SoundBtn::SoundBtn(QQuickItem* parent) : QQuickItem(parent)
{
    connect(notices(), &MusicNotices::isMusicOnChanged, this, &SoundBtn::isMusicOnChanged);
}

void SoundBtn::setAudio(Audio* audio)
{
    MusicState& m = music();
    // The old connections go first; otherwise setting the same player twice would make one track's
    // end start two tracks.
    QObject::disconnect(m.ended);
    QObject::disconnect(m.failed);
    m.audio = audio;
    if (!audio)
        return;
    // Queued, so a track's end never restarts the music from inside the player's own call.
    m.ended =
        QObject::connect(audio, &Audio::musicEnded, notices(), &onEnded, Qt::QueuedConnection);
    m.failed =
        QObject::connect(audio, &Audio::musicError, notices(), &onError, Qt::QueuedConnection);
}

bool SoundBtn::isMusicOn()
{
    return music().isMusicOn;
}

int SoundBtn::musicPlayingIndex()
{
    return music().musicPlayingIndex;
}

bool SoundBtn::hasChannel()
{
    return music().channel;
}

QUrl SoundBtn::trackUrl(int index)
{
    return QUrl(QStringLiteral("qrc:/sounds/track%1.ogg").arg(index));
}

void SoundBtn::componentComplete()
{
    QQuickItem::componentComplete();
    onCreated();
}

void SoundBtn::onCreated()
{
    // Later switches leave the music as it is, even when the player has turned it off.
    if (music().channel)
        return;
    setMusicOn(Settings::Music() == QLatin1String("on"));
    if (music().isMusicOn)
        PlayMusic();
}

void SoundBtn::Music_changeHandler()
{
    // The flag flips before PlayMusic, which plays nothing while it is off.
    setMusicOn(!music().isMusicOn);
    if (music().isMusicOn) {
        Settings::setMusic(QStringLiteral("on"));
        PlayMusic();
    } else {
        Settings::setMusic(QStringLiteral("off"));
        StopMusic();
    }
}

void SoundBtn::PlayMusic()
{
    MusicState& m = music();
    if (m.listening && m.audio)
        m.audio->stopMusic();
    m.listening = false;
    if (!m.isMusicOn)
        return;
    if (!m.audio) {
        // No sound system: nothing can play.
        setMusicOn(false);
        return;
    }
    // On a fresh run the index is -1, so i starts at 0, already differs and track 0 plays without
    // a draw. After track 3, i starts at 3 and is redrawn until it is another number.
    int i = std::max(m.musicPlayingIndex, 0);
    while (i == m.musicPlayingIndex)
        i = Random::app().index(kTracks);
    m.musicPlayingIndex = i;
    m.channel = true;
    m.listening = true;
    m.audio->playMusic(trackUrl(i));
}

void SoundBtn::StopMusic()
{
    MusicState& m = music();
    m.listening = false;
    if (m.audio)
        m.audio->stopMusic();
}

void SoundBtn::playTurnSound()
{
    if (music().audio)
        music().audio->playTurnSound();
}

// The player and its connections stay as they are; with listening cleared, a track's end starts
// nothing.
void SoundBtn::reset()
{
    MusicState& m = music();
    m.channel = false;
    m.listening = false;
    m.musicPlayingIndex = -1;
    setMusicOn(false);
}
