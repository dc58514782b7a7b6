/*
 * Checks the choice of Qt platform against one table of desktop sessions, in two ways. The first
 * test passes the two display names and the user's choice as plain arguments and looks at the
 * answer; the second puts the same values into the process environment, makes the choice there and
 * reads the result back. A row added to the table is therefore checked by both.
 */
#include "windows/launcher/PlatformChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace ombrix;

namespace {

// A null pointer stands for a variable that is not set, which differs from one set to an empty
// text. In the last field an empty text means that no platform is asked for.
struct Session {
    const char* name;
    const char* waylandDisplay;
    const char* xDisplay;
    const char* chosenPlatform;
    const char* asked;
};

const Session kSessions[] = {
    {"WaylandWithXWayland", "wayland-0", ":0", nullptr, "xcb"},
    {"WaylandWithXWaylandAndAnEmptyChoice", "wayland-0", ":0", "", "xcb"},
    {"WaylandWithoutXWayland", "wayland-0", nullptr, nullptr, ""},
    {"WaylandWithAnEmptyDisplay", "wayland-0", "", nullptr, ""},
    {"X", nullptr, ":0", nullptr, ""},
    {"UserChoseWayland", "wayland-0", ":0", "wayland", ""},
    {"UserChoseOffscreen", "wayland-0", ":0", "offscreen", ""},
    {"NoDisplayAtAll", nullptr, nullptr, nullptr, ""},
};

// Sets or unsets one variable for the length of a test, then puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied because the pointer from getenv may no longer hold it once
        // setenv or unsetenv has run.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    // Stays empty if the variable was not set before, so that the destructor unsets it instead of
    // leaving it set to an empty text.
    std::optional<std::string> m_old;
};

} // namespace

TEST(PlatformChoice, XWaylandIsAskedForInAWaylandSessionUnlessTheUserChose)
{
    for (const Session& session : kSessions) {
        SCOPED_TRACE(session.name);
        EXPECT_EQ(platformToAskFor(session.waylandDisplay, session.xDisplay, session.chosenPlatform), session.asked);
    }
}

TEST(PlatformChoice, TheChoiceReachesTheEnvironmentQtReads)
{
    for (const Session& session : kSessions) {
        SCOPED_TRACE(session.name);
        ScopedVariable wayland("WAYLAND_DISPLAY", session.waylandDisplay);
        ScopedVariable x("DISPLAY", session.xDisplay);
        ScopedVariable platform("QT_QPA_PLATFORM", session.chosenPlatform);
        choosePlatform();
        // Asked for, or else left exactly as the user had it.
        const char* now = std::getenv("QT_QPA_PLATFORM");
        if (*session.asked) {
            EXPECT_STREQ(now, session.asked);
        } else {
            // Takes null pointers too: null equals only null, so a variable that was unset must
            // still be unset, not merely empty.
            EXPECT_STREQ(now, session.chosenPlatform);
        }
    }
}
