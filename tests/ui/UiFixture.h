#pragma once
#include "Kavo.h"
#include "UIcontrols/LangChanger.h"
#include "UIcontrols/SoundBtn.h"
#include "platform/gui/LocalStore.h"
#include "utils/Str.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every interface test starts from a fresh install: an empty store folder, no language chosen and
// the texts in English, no music started, empty global slots; and leaves them so.
class UiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStore::setRootDir(dir.path());
        resetLanguage();
        SoundBtn::reset();
        SoundBtn::setAudio(nullptr);
        Kavo::reset();
    }
    void TearDown() override
    {
        SoundBtn::setAudio(nullptr);
        Kavo::reset();
        resetLanguage();
        LocalStore::closeAll();
    }
    static void resetLanguage()
    {
        Str::setLocaleChain({QStringLiteral("en_US")});
        LangChanger::setStateLang(QStringLiteral("not_selected"));
    }

    QTemporaryDir dir;
};
