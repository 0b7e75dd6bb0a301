#include "server/http/Workers.h"

#include <gmock/gmock.h>

#include <future>

namespace vevizir::server {
namespace {

TEST(Workers, RunTheJobsOfALowerTurnFirstAndThoseOfOneTurnInTheOrderGiven) {
    std::vector<std::string> ran; // by the one worker, and read once it has ended
    {
        Workers workers(1);
        std::promise<void> started, release;
        workers.run([&] {
            started.set_value();
            release.get_future().wait();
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
