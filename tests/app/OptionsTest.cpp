#include "app/Game.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vevizir::app {
namespace {

Options parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "vevizir");
    return parseOptions(Program::game, static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(Options, TheCommandLineWinsOverTheSettingsFile) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "settings.toml";
    std::ofstream(file) << "silence-limit = 5\nanalytics-account = \"filed\"\ntest-account-ids = [\"7\", \"8\"]\n";

    const Options options = parse({"--settings", file.c_str(), "--analytics-account=given", "--promoExpired=TRUE"});
    EXPECT_EQ(options.silenceLimit, 5);
    EXPECT_EQ(options.settings.analyticsAccount, "given");
    EXPECT_THAT(options.settings.testAccountIds, testing::ElementsAre("7", "8"));
    EXPECT_EQ(options.settings.promoExpired, "TRUE");
}

TEST(Options, WhatCannotWorkIsRefusedAtTheStart) {
    EXPECT_THROW(parse({"--colour"}), Failure);
    EXPECT_THROW(parse({"--silence-limit=0"}), Failure);
    EXPECT_THROW(parse({"--settings=/nowhere/settings.toml"}), Failure);

    const TemporaryFolder folder;
    EXPECT_THROW(Game({.dataFolder = "/proc/vevizir"}, Mixer::Output::silent), Failure);
    EXPECT_THROW(Game({.settings = {.clientConfigURL = "file:///etc/passwd"}, .dataFolder = folder.path()},
                      Mixer::Output::silent),
                 Failure);
}

} // namespace
} // namespace vevizir::app
