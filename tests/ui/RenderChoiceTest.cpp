/*
 * Pins down how the renderer is chosen, one table for each step. First the command line and the
 * environment are reduced to "auto", "software" or "opengl"; then a renderer's name is judged to
 * be software or not; last, decide() joins the request, Qt's own setting and, only when needed, a
 * probe of the renderer. The tests share no state and open no window.
 */
#include "platform/gui/RenderChoice.h"

#include <gtest/gtest.h>

namespace {

using Backend = RenderChoice::Backend;

TEST(RenderChoiceTest, WhatThePlayerAskedFor)
{
    struct Case
    {
        QStringList arguments;
        QByteArray environment;
        QString asked;
    };
    const QString app = QStringLiteral("torvane");
    // The environment value is trimmed and its case ignored, so " OpenGL " gives "opengl", while
    // an unknown "vulkan" falls back to "auto". After "--service", the word "--renderer" is that
    // option's value.
    const Case cases[] = {
        {{app}, "", "auto"},
        {{app}, "software", "software"},
        {{app}, " OpenGL ", "opengl"},
        {{app}, "vulkan", "auto"},
        {{app, "--renderer", "software"}, "", "software"},
        {{app, "--renderer=opengl"}, "", "opengl"},
        // The command line wins over the environment, also when it says "auto".
        {{app, "--renderer", "opengl"}, "software", "opengl"},
        {{app, "--renderer", "auto"}, "software", "auto"},
        // An option with its value missing, or another option's value, is no choice.
        {{app, "--renderer"}, "software", "software"},
        {{app, "--service", "--renderer"}, "", "auto"},
        {{app, "--data-dir", "x", "--renderer", "Software"}, "", "software"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderChoice::asked(c.arguments, c.environment), c.asked)
            << c.arguments.join(' ').toStdString() << " / " << c.environment.toStdString();
}

TEST(RenderChoiceTest, SoftwareRasterisersByName)
{
    struct Case
    {
        const char* renderer;
        bool software;
    };
    // "LLVM" in a name proves nothing: llvmpipe is software, yet the Radeon driver names LLVM as
    // well.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", false},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"virgl", false},
        {"Adreno (TM) 640", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderChoice::isSoftwareRasteriser(QString::fromLatin1(c.renderer)), c.software)
            << c.renderer;
}

TEST(RenderChoiceTest, ChoiceForEachCase)
{
    struct Case
    {
        const char* asked;
        bool qtBackendSet;
        const char* renderer;
        Backend backend;
        bool paced;
        bool probes;
    };
    // An empty name is no software rasteriser in the test above, yet under "auto" it leads to
    // Software, so decide() must treat it separately. An explicit "opengl" also outranks a backend
    // set for Qt.
    const Case cases[] = {
        {"auto", false, "Mesa Intel(R) UHD Graphics 620", Backend::OpenGl, true, true},
        {"auto", false, "llvmpipe (LLVM 15.0.6, 256 bits)", Backend::Software, false, true},
        {"auto", false, "", Backend::Software, false, true},
        // What the player asked for, or set for Qt himself, needs no probe.
        {"software", false, "Mesa Intel(R) UHD Graphics 620", Backend::Software, false, false},
        {"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)", Backend::OpenGl, true, false},
        {"opengl", true, "", Backend::OpenGl, true, false},
        {"auto", true, "llvmpipe", Backend::LeftToQt, false, false},
    };
    for (const Case& c : cases) {
        bool probed = false;
        // Handed over as a function so that the test can see whether decide() called it at all.
        const auto renderer = [&] {
            probed = true;
            return QString::fromLatin1(c.renderer);
        };
        const RenderChoice::Choice choice =
            RenderChoice::decide(QString::fromLatin1(c.asked), c.qtBackendSet, renderer);
        const std::string tag = std::string(c.asked) + " / " + c.renderer;
        EXPECT_EQ(choice.backend, c.backend) << tag;
        EXPECT_EQ(choice.pacedOpenGl, c.paced) << tag;
        EXPECT_EQ(probed, c.probes) << tag;
        // A reason is wanted for every outcome, also when nothing was probed.
        EXPECT_FALSE(choice.reason.isEmpty()) << tag;
    }
}

} // namespace
