#include "RandomPlayer.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

namespace vevizir::journey {
namespace {

using Login = drive::Player::Login;

// For another or a longer run: VEVIZIR_SEED=7 VEVIZIR_ACTIONS=20000 test_journey --gtest_filter='RandomPlay.*'
void playAtRandom(Login login, int usualSeed) {
    const int seed = fromEnvironment("VEVIZIR_SEED", usualSeed);
    const int actions = fromEnvironment("VEVIZIR_ACTIONS", 1000);
    // First, so that a crash leaves it in the log too.
    std::cout << "VEVIZIR_SEED=" << seed << " VEVIZIR_ACTIONS=" << actions << std::endl;

    RandomPlayer player(seed, login);
    try {
        player.play(actions);
    } catch (const std::exception& failure) {
        FAIL() << player.lastActions() << "\nWith seed " << seed << ": " << failure.what();
    }
}

TEST(RandomPlay, AsAGuest) {
    playAtRandom(Login::guest, 1);
}

TEST(RandomPlay, LoggedIn) {
    playAtRandom(Login::facebook, 2);
}

} // namespace
} // namespace vevizir::journey
