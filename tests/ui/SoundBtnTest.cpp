/*
 * Drives the static music switch with a fake sound backend and checks which tracks started,
 * whether music is playing and which preference is stored. A test creates switches with onCreated,
 * flips the music with Music_changeHandler, then has the fake end or fail a track; deliver() runs
 * the event loop before the outcome is read. The switch's functions are static, so SetUp has to
 * install the test's own fake before anything else touches them.
 */
#include "FakeAudio.h"
#include "Settings.h"
#include "UiFixture.h"
#include "utils/Random.h"

#include <QCoreApplication>

namespace {

class SoundBtnTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        SoundBtn::setAudio(&audio);
        // A fixed seed makes this generator repeat its draws from run to run.
        Random::app().seed(7);
    }
    static void deliver() { QCoreApplication::processEvents(); }
    int lastTrack() const
    {
        // Reads the index from the sixth character of the file name, so it works for one-digit
        // indexes; -1 means nothing has been played.
        return audio.played.isEmpty() ? -1 : audio.played.last().fileName().mid(5, 1).toInt();
    }

    FakeAudio audio;
};

TEST_F(SoundBtnTest, FreshInstallStartsTrackZero)
{
    SoundBtn::onCreated();
    EXPECT_TRUE(SoundBtn::isMusicOn());
    ASSERT_EQ(audio.played.size(), 1);
    EXPECT_EQ(audio.played[0], SoundBtn::trackUrl(0));
    EXPECT_EQ(LocalStore::open("Torvane")->value("music").toString(), "on");
    // A later switch on another screen does not start anything again.
    SoundBtn::onCreated();
    EXPECT_EQ(audio.played.size(), 1);
}

TEST_F(SoundBtnTest, MusicOffStaysSilentUntilPressed)
{
    Settings::setMusic("off");
    SoundBtn::onCreated();
    SoundBtn::onCreated();
    EXPECT_FALSE(SoundBtn::isMusicOn());
    EXPECT_TRUE(audio.played.isEmpty());
    SoundBtn::Music_changeHandler();
    EXPECT_EQ(Settings::Music(), "on");
    ASSERT_EQ(audio.played.size(), 1);
    EXPECT_EQ(audio.played[0], SoundBtn::trackUrl(0));
}

TEST_F(SoundBtnTest, OffAndOnAgainPlaysAnotherTrack)
{
    SoundBtn::onCreated();
    for (int i = 0; i < 30; ++i) {
        const int before = SoundBtn::musicPlayingIndex();
        SoundBtn::Music_changeHandler();
        EXPECT_FALSE(audio.playing);
        EXPECT_EQ(Settings::Music(), "off");
        // Switched off, a new switch never restarts the music by itself.
        SoundBtn::onCreated();
        EXPECT_FALSE(audio.playing);
        SoundBtn::Music_changeHandler();
        EXPECT_TRUE(audio.playing);
        EXPECT_NE(SoundBtn::musicPlayingIndex(), before);
        EXPECT_EQ(lastTrack(), SoundBtn::musicPlayingIndex());
    }
}

TEST_F(SoundBtnTest, EndedTrackIsFollowedByAnotherOne)
{
    SoundBtn::onCreated();
    int counts[SoundBtn::kTracks] = {};
    for (int i = 0; i < 700; ++i) {
        const int before = lastTrack();
        audio.endTrack();
        deliver();
        // The first track came from onCreated and each ending adds one, so the first pass expects
        // 2. ASSERT stops the test before lastTrack() could return -1 and index outside counts.
        ASSERT_EQ(audio.played.size(), i + 2);
        ASSERT_NE(lastTrack(), before);
        ++counts[lastTrack()];
    }
    // The counts add up to 700, so more than 60 each can hold for at most 11 tracks (11 * 61 =
    // 671).
    for (int c : counts)
        EXPECT_GT(c, 60); // every track comes up, about evenly
}

TEST_F(SoundBtnTest, EndOfAStoppedTrackStartsNothing)
{
    SoundBtn::onCreated();
    SoundBtn::Music_changeHandler();
    audio.endTrack();
    deliver();
    EXPECT_EQ(audio.played.size(), 1);
}

TEST_F(SoundBtnTest, LoadErrorSwitchesMusicOffButKeepsThePreference)
{
    SoundBtn::onCreated();
    audio.failTrack();
    deliver();
    EXPECT_FALSE(SoundBtn::isMusicOn());
    EXPECT_EQ(Settings::Music(), "on");
    // The preference is still "on" here, so this shows that an ending after a failure does not
    // start the next track on the strength of the preference alone.
    audio.endTrack();
    deliver();
    EXPECT_EQ(audio.played.size(), 1);
}

TEST_F(SoundBtnTest, NoSoundSystemMeansNoMusic)
{
    SoundBtn::setAudio(nullptr);
    SoundBtn::onCreated();
    EXPECT_FALSE(SoundBtn::isMusicOn());
    SoundBtn::playTurnSound(); // nothing to play, nothing breaks
}

TEST_F(SoundBtnTest, TurnSoundPlaysWhateverTheMusic)
{
    Settings::setMusic("off");
    SoundBtn::onCreated();
    SoundBtn::playTurnSound();
    SoundBtn::playTurnSound();
    EXPECT_EQ(audio.turnSounds, 2);
}

} // namespace
