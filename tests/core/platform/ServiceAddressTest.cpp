/*
 * Checks which service address is picked from the argument list and the environment's bytes,
 * comparing the resolved URL as text. A value that is refused, whichever source it came from,
 * gives the default address and no error.
 */
#include "platform/ServiceAddress.h"

#include <gtest/gtest.h>

TEST(ServiceAddress, TheCommandLineBeatsTheEnvironmentWhichBeatsTheDefault)
{
    struct Case
    {
        const char* what;
        QStringList args;
        QByteArray env;
        const char* expected;
    };
    // Where the option is refused the environment is empty, so these rows pin down only the fall
    // to the default.
    const std::vector<Case> cases = {
        {"nothing given", {"torvane"}, "", "ws://127.0.0.1:7350"},
        {"the environment", {"torvane"}, "ws://10.0.0.5:7350", "ws://10.0.0.5:7350"},
        {"the option",
         {"torvane", "--service", "ws://host:1"},
         "ws://10.0.0.5:7350",
         "ws://host:1"},
        {"the option with =", {"torvane", "--service=ws://host:2"}, "", "ws://host:2"},
        {"the option without its value", {"torvane", "--service"}, "", "ws://127.0.0.1:7350"},
        {"another scheme", {"torvane", "--service", "http://host:1"}, "", "ws://127.0.0.1:7350"},
        {"no host", {"torvane"}, "ws://:7350", "ws://127.0.0.1:7350"},
        {"a path", {"torvane"}, "ws://host:1/x", "ws://127.0.0.1:7350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ServiceAddress::resolve(c.args, c.env).toString().toStdString(), c.expected);
    }
}
