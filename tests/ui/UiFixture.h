#pragma once
#include "Kavo.h"
#include "UIcontrols/LangChanger.h"
#include "UIcontrols/SoundBtn.h"
#include "platform/gui/LocalStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every interface test starts from a fresh install: an empty store folder, no language chosen, no
// music started, empty global slots.
class UiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStore::setRootDir(dir.path());
        LangChanger::setStateLang(QStringLiteral("not_selected"));
        SoundBtn::reset();
        SoundBtn::setAudio(nullptr);
        Kavo::reset();
    }
    void TearDown() override
    {
        SoundBtn::setAudio(nullptr);
        Kavo::reset();
        LocalStore::closeAll();
    }

    QTemporaryDir dir;
};
