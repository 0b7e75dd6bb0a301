/*
 * Runs short scripts against a launched game and checks what they print or the reason they fail.
 * Successive runs within a test play the same game, so its clock and its screen carry over from
 * one to the next.
 */
#include "drive/Script.h"

#include "support/GameTest.h"

#include <sstream>

namespace vevizir::drive {
namespace {

using testing::HasSubstr;

class ScriptTest : public GameTest {
protected:
    ScriptTest() { launch(); }

    // What the script printed, or else why it failed.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        try {
            runScript(*this, script, output);
        } catch (const Failure& failure) {
            // What the script printed before it failed is dropped.
            return failure.what();
        }
        return output.str();
    }
};

TEST_F(ScriptTest, AnswersArriveLateByTheLatencyAndUntilCountsFromTheLastTap) {
    run("wait 1000\nevents\nlatency 250");
    // The tap comes at 1000 ms, after the first script's wait, so its answer is due at 1000 + 250
    // = 1250.
    EXPECT_THAT(run("tap playAsGuestBtn\nwait 5000\nuntil game_ready 0\nevents"),
                HasSubstr("1250 context user_auth_data_received"));
    // The game_ready sent during the run before does not satisfy this one.
    EXPECT_EQ(run("until game_ready 500"), "line 1: until game_ready 500: game_ready was not sent within 500 ms");
}

TEST_F(ScriptTest, StopsAtTheFirstLineThatFailsAndSaysWhy) {
    // The last script leaves a dialog open, which would be in the way of taps in a case put after
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"# a comment\n\nfly\ntexts", "line 3: fly: there is no such command"},
        {"wait soon", "soon is not a number"},
        {"drag 1 2 3", "an argument is missing"},
        {"tap spinBtn", "spinBtn is not on the screen"},
        {"tap playAsGuestBtn[1]", "is not on the screen"},
        {"type hello", "no text field has the focus"},
        {"tap facebookLoginBtn\nawait dialogOkBtn\ntap MainLoaderWidget", "is in the way"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(run(script), HasSubstr(reason));

    context().after(1ms, [] { fail("broken"); });
    EXPECT_THAT(run("wait 10"), HasSubstr("the game failed: broken"));
}

} // namespace
} // namespace vevizir::drive
