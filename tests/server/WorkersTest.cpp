#include "server/http/Workers.h"

#include <gmock/gmock.h>

#include <future>

namespace vevizir::server {
namespace {

TEST(Workers, RunTheJobsOfALowerTurnFirstAndThoseOfOneTurnInTheOrderGiven) {
    std::vector<std::string> ran; // by the one worker, and read once it has ended
    std::promise<void> started, release;
    {
        Workers workers(1);
        workers.run([&, released = release.get_future().share()] {
            started.set_value();
            released.wait();
        });
        started.get_future().wait();
        for (const auto& [name, turn] : {std::pair{"c", 2}, {"a", 0}, {"d", 9}, {"b", 1}, {"b again", 1}})
            workers.run([&ran, name] { ran.emplace_back(name); }, turn);
        release.set_value();
    }
    EXPECT_THAT(ran, testing::ElementsAre("a", "b", "b again", "c", "d"));
}

} // namespace
} // namespace vevizir::server
