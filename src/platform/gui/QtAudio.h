#pragma once
#include "platform/gui/Audio.h"

class QMediaPlayer;
class QAudioOutput;
class QSoundEffect;

// The sound system over Qt Multimedia: music through a media player, the turn sound through a
// sound effect. The players are made on first use, so a run without sound pays nothing.
class QtAudio : public Audio
{
    Q_OBJECT

public:
    explicit QtAudio(QUrl turnSound, QObject* parent = nullptr);
    ~QtAudio() override;

    void playMusic(const QUrl& track) override;
    void stopMusic() override;
    void playTurnSound() override;

private:
    void ensurePlayer();

    static constexpr int kFirstStartDelayMs = 250;

    QUrl m_turnSoundUrl;
    QUrl m_pending;
    bool m_startQueued = false;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QSoundEffect* m_turnSound = nullptr;
};
