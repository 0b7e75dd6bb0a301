/*
 * Tests how options are read from the command line and a settings file, and which values are
 * refused. Most cases go through two helpers: parse returns the options or lets the Failure out,
 * and refusal turns that Failure into its message, so that the wording can be compared. Several
 * cases give the same value by both routes, since the two must follow one rule. Two more build a
 * Game, for faults that show when the game is made.
 */
#include "app/Game.h"
#include "engine/core/Text.h"
#include "server/storage/Disk.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <future>

namespace vevizir::app {
namespace {

// Puts a program name in front, as the first of a real argument list is. The pointers are
// borrowed, so a caller's strings must outlive the call.
Options parse(std::vector<const char*> arguments, Program program = Program::game) {
    arguments.insert(arguments.begin(), "vevizir");
    return parseOptions(program, static_cast<int>(arguments.size()), arguments.data()).value();
}

// Why the arguments are refused; empty when they are not.
std::string refusal(const std::vector<const char*>& arguments, Program program = Program::game) {
    // Catches Failure alone; an exception of another type escapes and fails the test.
    try {
        parse(arguments, program);
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(Options, TheCommandLineWinsOverTheSettingsFile) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "settings.toml";
    std::ofstream(file) << "silence-limit = 5\nanalytics-account = \"filed\"\ntest-account-ids = [\"7\", \"8\"]\n";

    // Covers a value found just in the file, one given in both places and one given just here, and
    // both ways of writing an option: with a space and with an equals sign.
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
    Disk disk;
    const server::Disk databaseDisk;
    const Disks disks{disk, disk, databaseDisk};
    Shared shared;
    // Nothing can be created under /proc, so the data folder cannot be made.
    EXPECT_THROW(Game({.dataFolder = "/proc/vevizir"}, Mixer::Output::silent, disks, shared), Failure);
    // The folder is a usable one here, which leaves the URL as the cause of the refusal.
    EXPECT_THROW(Game({.settings = {.clientConfigURL = "file:///etc/passwd"}, .dataFolder = folder.path()},
                      Mixer::Output::silent, disks, shared),
                 Failure);
}

// NaN compares false with any bound, and would pass for a silence limit that is never reached.
TEST(Options, NumbersThatAreNotFiniteAreRefusedAsNumbersOutOfBounds) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "settings.toml";
    const struct {
        Program program;
        std::string name;
    } numbers[] = {{Program::game, "silence-limit"},   {Program::driver, "scale"},
                   {Program::game, "bonus-wd-factor"}, {Program::game, "bonus-wd-offset"},
                   {Program::game, "bonus-xw-factor"}, {Program::game, "bonus-xw-offset"},
                   {Program::game, "bonus-tw"}};
    for (const auto& [program, name] : numbers) {
        for (const std::string value : {"nan", "inf", "-inf", "-nan"}) {
            SCOPED_TRACE(name + " = " + value);
            const std::string given = "--" + name + "=" + value;
            EXPECT_THAT(refusal({given.c_str()}, program), testing::HasSubstr(value + " is not a "));
            // Opening the stream anew empties the file, so it holds one setting at a time. TOML
            // has nan and inf as numbers of its own, so they are written without quotes.
            std::ofstream(file) << name << " = " << value << "\n";
            EXPECT_THAT(refusal({"--settings", file.c_str()}, program), testing::HasSubstr(value + " is not a "));
        }
    }
    // The message for nan must be the one for 0 with just the value exchanged.
    EXPECT_EQ(refusal({"--silence-limit=nan"}), replaceAll(refusal({"--silence-limit=0"}), "0 is", "nan is"));
    // A huge or negative number still passes, as long as it is finite.
    EXPECT_EQ(parse({"--bonus-tw=-1e300"}).settings.bonusCheck.tw, -1e300);
}

// One rule reads every number, on the command line and in the settings file alike: the whole text, in decimal.
TEST(Options, ANumberIsTheWholeTextInDecimal) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "settings.toml";
    const struct {
        std::string text;
        std::optional<double> read; // nothing when it is refused
    } cases[] = {{"5", 5},    {"-2.5", -2.5}, {"1e3", 1000}, {"0.000001", 1e-6}, {" 5", {}},
                 {"5 ", {}},  {"+5", {}},     {"0x1p3", {}}, {"0x10", {}},       {"5x", {}},
                 {"1,5", {}}, {"", {}},       {"1e999", {}}, {"five", {}}};
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE("\"" + text + "\"");
        const std::string given = "--bonus-tw=" + text;
        // Quoted, so that the text reaches the option's own rule: bare, TOML itself would take
        // 0x10 as 16 and +5 as 5.
        std::ofstream(file) << "bonus-tw = \"" << text << "\"\n";
        for (const std::vector<const char*>& arguments :
             {std::vector{given.c_str()}, std::vector{"--settings", file.c_str()}}) {
            if (read) {
                EXPECT_EQ(parse(arguments).settings.bonusCheck.tw, *read);
            } else {
                // An empty one is refused as missing.
                EXPECT_THAT(refusal(arguments), text.empty() ? testing::HasSubstr("--bonus-tw")
                                                             : testing::HasSubstr(text + " is not a finite number"));
            }
        }
    }

    // The largest 64-bit number must arrive exactly; read through a double it would round up to
    // 18446744073709551616, which is refused below.
    EXPECT_EQ(parse({"--seed=18446744073709551615"}, Program::driver).seed, 18446744073709551615u);
    EXPECT_EQ(parse({"--scale=0.5"}, Program::driver).scale, 0.5);
    for (const char* seed :
         {"--seed= 7", "--seed=7 ", "--seed=-1", "--seed=0x7", "--seed=7.5", "--seed=18446744073709551616"})
        EXPECT_THAT(refusal({seed}, Program::driver), testing::HasSubstr("is not a whole number")) << seed;
}

// Each would be read until memory runs out, or until a writer comes.
TEST(Options, ASettingsFileIsAPlainFileOfAtMostOneMegabyte) {
    const TemporaryFolder folder;
    const std::string large = folder.path() / "large.toml";
    // 2 characters, 1048573 dashes and a line break make exactly 1048576 bytes, the most allowed,
    // all in one TOML comment. The byte appended afterwards takes it over the limit.
    std::ofstream(large) << "# " << std::string((1 << 20) - 3, '-') << "\n";
    EXPECT_EQ(refusal({"--settings", large.c_str()}), "");
    std::ofstream(large, std::ios::app) << "\n";
    EXPECT_THAT(refusal({"--settings", large.c_str()}), testing::HasSubstr(large + " is larger than 1 MB"));

    EXPECT_THAT(refusal({"--settings=/dev/zero"}), testing::HasSubstr("/dev/zero is not a regular file"));

    const std::string pipe = folder.path() / "pipe.toml";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Run on another thread, because opening a pipe to read can block until a writer opens it, and
    // the test could then never report the fault.
    auto parsed = std::async(std::launch::async, [&] { return refusal({"--settings", pipe.c_str()}); });
    // The future of std::async waits for its thread when destroyed, so the pipe has to be opened
    // for writing before the test gives up, or it would hang on leaving.
    if (parsed.wait_for(10s) == std::future_status::timeout) {
        std::ofstream{pipe}; // lets the waiting parse go on, to an empty file
        FAIL() << "the parse waits for something to be written to the pipe";
    }
    EXPECT_THAT(parsed.get(), testing::HasSubstr(pipe + " is not a regular file"));
}

} // namespace
} // namespace vevizir::app
