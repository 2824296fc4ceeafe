#pragma once
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Audio;

// The music switch. The music itself is shared by every switch and runs on from screen to screen:
// seven tracks in a random order, never the same one twice in a row, the first of a run always
// track 0. The first switch made starts it when the stored preference says "on".
class SoundBtn : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundBtnBase)

    Q_PROPERTY(bool isMusicOn READ isMusicOn NOTIFY isMusicOnChanged)

public:
    static constexpr int kTracks = 7;

    explicit SoundBtn(QQuickItem* parent = nullptr);

    // The sound system every switch plays through (not owned); none means no sound at all.
    static void setAudio(Audio* audio);

    static bool isMusicOn();
    static int musicPlayingIndex();
    // Whether music has been started in this run (it then stays so, even when switched off).
    static bool hasChannel();
    static QUrl trackUrl(int index);

    // Starts the music on the first switch of a run when the preference is "on".
    static void onCreated();
    // The player pressed the switch.
    Q_INVOKABLE static void Music_changeHandler();
    static void PlayMusic();
    static void StopMusic();
    // The next-turn sound, played whatever the music preference.
    static void playTurnSound();

    // Back to the state of a fresh run (tests).
    static void reset();

Q_SIGNALS:
    void isMusicOnChanged();

protected:
    void componentComplete() override;
};

// Change notices of the shared music state.
class MusicNotices : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void isMusicOnChanged();
};
