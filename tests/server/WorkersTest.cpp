#include "server/http/Workers.h"

#include <gmock/gmock.h>

#include <future>

namespace vevizir::server {
namespace {

// A job of a higher turn used to wait for as long as jobs of a lower turn kept coming.
TEST(Workers, RunTheJobsOfALowerTurnFirstButTheFirstGivenOnceItHasBeenPassedOverEnough) {
    std::vector<std::string> ran; // by the one worker, and read once it has ended
    std::promise<void> started, release;
    {
        Workers workers(1);
        workers.run([&, released = release.get_future().share()] {
            started.set_value();
            released.wait();
        });
        started.get_future().wait();
        workers.run([&ran] { ran.emplace_back("old"); }, 1);
        workers.run([&ran] { ran.emplace_back("later"); }, 2);
        for (std::size_t i = 1; i <= Workers::PASSES + 2; ++i)
            workers.run([&ran, i] { ran.push_back("new " + std::to_string(i)); });
        release.set_value();
    }
    std::vector<std::string> expected;
    for (std::size_t i = 1; i <= Workers::PASSES + 2; ++i) expected.push_back("new " + std::to_string(i));
    expected.insert(expected.begin() + Workers::PASSES, "old"); // passed over by as many as it may be
    expected.emplace_back("later");
    EXPECT_EQ(ran, expected);
}

} // namespace
} // namespace vevizir::server
