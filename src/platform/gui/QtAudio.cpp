/*
 * Plays music and the turn sound through Qt Multimedia objects made on first use, with this object
 * as their parent. A music request only stores its track and queues one timer, whose callback
 * makes the player if needed and starts the track stored by then. The end of a track and playback
 * errors go out as signals.
 */
#include "platform/gui/QtAudio.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>

QtAudio::QtAudio(QUrl turnSound, QObject* parent)
    : Audio(parent), m_turnSoundUrl(std::move(turnSound))
{}

QtAudio::~QtAudio() = default;

void QtAudio::ensurePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(0.6f);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia)
            Q_EMIT musicEnded();
        else if (s == QMediaPlayer::InvalidMedia)
            Q_EMIT musicError();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error e, const QString&) {
                if (e != QMediaPlayer::NoError)
                    Q_EMIT musicError();
            });
}

void QtAudio::playMusic(const QUrl& track)
{
    // Making the media player takes a while; it is made once the event loop runs, so the first
    // frame of the menu is not kept waiting for the music.
    m_pending = track;
    // Requests made while a start is queued share it and the last track wins: A, then B within the
    // first 250 ms, plays only B.
    if (m_startQueued)
        return;
    m_startQueued = true;
    QTimer::singleShot(m_player ? 0 : kFirstStartDelayMs, this, [this] {
        m_startQueued = false;
        // Stopping empties the track but leaves the timer running, so an empty one means the start
        // was called off.
        if (m_pending.isEmpty())
            return;
        ensurePlayer();
        m_player->stop();
        m_player->setSource(m_pending);
        m_pending.clear();
        m_player->play();
    });
}

void QtAudio::stopMusic()
{
    m_pending.clear();
    if (m_player)
        m_player->stop();
}

void QtAudio::playTurnSound()
{
    if (!m_turnSound) {
        m_turnSound = new QSoundEffect(this);
        m_turnSound->setSource(m_turnSoundUrl);
        m_turnSound->setVolume(0.8f);
    }
    // Cuts a sound still playing, so that it starts again from its beginning.
    m_turnSound->stop();
    m_turnSound->play();
}
