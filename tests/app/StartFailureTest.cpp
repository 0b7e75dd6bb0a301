// A game that cannot start says why, and what to do, where a player who started it from a desktop menu looks.

#include "app/Game.h"
#include "app/Report.h"
#include "engine/storage/Files.h"
#include "game/model/util/ProfileImageFetcher.h"
#include "server/storage/Disk.h"
#include "support/FaultyDisk.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace vevizir::app {
namespace {

using namespace testing;

// Why a game with these options cannot start; "" when it can.
std::string failureOn(const Options& options) {
    try {
        Shared shared;
        Disk disk;
        const server::Disk databaseDisk;
        const Game game(options, Mixer::Output::silent, {disk, disk, databaseDisk}, shared);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "";
}

std::string failureOn(const std::filesystem::path& folder) {
    return failureOn(Options{.dataFolder = folder});
}

TEST(StartFailure, NamesTheFileAtFaultAndWhatToDo) {
    const TemporaryFolder temporary;
    const std::filesystem::path damaged = temporary.path() / "damaged", blocked = temporary.path() / "blocked";
    Disk disk;
    writeFile(disk, damaged / "server.sqlite", std::string(4096, 'x'), Durability::lazy);
    writeFile(disk, blocked, "a file where the folder would be", Durability::lazy);
    EXPECT_THAT(failureOn(damaged),
                AllOf(HasSubstr((damaged / "server.sqlite").string()), HasSubstr("move it aside to start afresh")));
    EXPECT_THAT(failureOn(blocked / "data"), AllOf(HasSubstr((blocked / "data").string()), HasSubstr("--data-dir")));

    const std::filesystem::path shared = temporary.path() / "shared";
    Shared caches;
    const server::Disk databaseDisk;
    const Game first({.dataFolder = shared}, Mixer::Output::silent, {disk, disk, databaseDisk}, caches);
    EXPECT_THAT(failureOn(shared), AllOf(HasSubstr(shared.string() + " is in use by another copy of the game"),
                                         HasSubstr("Close that one first")));
}

// The game's saved login and the social account are read at the start: each opening, asking of the status and read of
// their files fails in turn, once, as a failing disk does, and the start stops with one message, which names the file.
TEST(StartFailure, ASavedLoginThatTheSystemFailsToReadJustNowStopsTheStartWithOneMessage) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path() / "data";
    Disk disk;
    EncryptedStore(folder, disk).set("guest_access_token", "guest");
    EncryptedStore(folder / "social", disk).set("access_token", "social");
    const std::set<std::filesystem::path> files = {folder / "secrets.box", folder / "secrets.key",
                                                   folder / "social" / "secrets.box",
                                                   folder / "social" / "secrets.key"};
    const auto contents = [&] {
        std::map<std::filesystem::path, std::string> bytes;
        for (const auto& file : files) bytes[file] = readFile(file).value();
        return bytes;
    };
    const auto saved = contents();
    std::set<std::filesystem::path> named;
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE(fmt::format("read {} fails", nth));
        FaultyDisk faulty;
        faulty.failRead(nth);
        std::string failure;
        try {
            Shared shared;
            const Game game({.dataFolder = folder}, Mixer::Output::silent, faulty.disks(), shared);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (faulty.faultsMet() == 0) {
            EXPECT_THAT(failure, IsEmpty());
            break;
        }
        EXPECT_THAT(failure, AllOf(StartsWith("the saved login cannot be read just now: cannot read "),
                                   HasSubstr("Input/output error"),
                                   EndsWith(". Nothing has been changed: start the game again once the disk can be "
                                            "read.")));
        EXPECT_EQ(contents(), saved);
        for (const auto& file : files) {
            if (failure.find("cannot read " + file.string() + ":") != std::string::npos) named.insert(file);
        }
    }
    EXPECT_EQ(named, files);
}

// The engine's facilities are found through one pointer each, which a second game made while one plays would take over.
TEST(StartFailure, ASecondGameWhileOneRunsIsRefusedAndLeavesTheFirstAsItWas) {
    const TemporaryFolder temporary;
    Disk disk;
    Shared caches;
    const server::Disk databaseDisk;
    const Game first({.dataFolder = temporary.path() / "first"}, Mixer::Output::silent, {disk, disk, databaseDisk},
                     caches);
    const std::string portrait = ProfileImageFetcher::GetImageUrl("4");
    EXPECT_THAT(failureOn(temporary.path() / "second"), HasSubstr("one runs at a time: end it before making another"));
    EXPECT_EQ(&Loop::current(), &first.loop);
    EXPECT_EQ(Lent<PackageCache>::find(), &caches.packages);
    EXPECT_EQ(ProfileImageFetcher::GetImageUrl("4"), portrait);
}

// As the README shows: a server started by itself, and a game that plays on it, share one folder.
TEST(StartFailure, AServerOnTheSameFolderKeepsNoGameOut) {
    const TemporaryFolder shared;
    const server::LocalServer server({.dataFolder = shared.path(), .shareFolder = shareFolder()});
    Options options{.dataFolder = shared.path()};
    options.settings.clientConfigURL = server.configUrl();
    EXPECT_EQ(failureOn(options), "");
}

// A failure that escapes during play says that the game stopped, and not that it cannot start.
TEST(StartFailure, IsWrittenToTheErrorStreamAndShownInAMessageBoxThatSaysWhenItCame) {
    const struct {
        Phase phase;
        const char* written;
        const char* title;
        const char* message;
    } cases[] = {
        {Phase::start, "vevizir: the data folder /x cannot be written.\n", "Vevizir cannot start",
         "The data folder /x cannot be written."},
        {Phase::play, "vevizir: the game stopped: the data folder /x cannot be written.\n", "Vevizir has stopped",
         "The game stopped because of a fault: the data folder /x cannot be written."},
    };
    for (const auto& [phase, written, title, message] : cases) {
        SCOPED_TRACE(title);
        std::vector<std::string> shown;
        const MessageBox box = [&](const std::string& title, const std::string& message) {
            shown = {title, message};
            return false; // as without a display
        };
        internal::CaptureStderr();
        reportFailure("the data folder /x cannot be written.", phase, box);
        EXPECT_EQ(internal::GetCapturedStderr(), written);
        EXPECT_THAT(shown, ElementsAre(title, message));
    }
}

// A box of the system's may break its text only at line breaks: a long message is broken at spaces, a word that is
// longer than a line (a path) kept whole, and nothing is lost.
TEST(StartFailure, ALongMessageIsShownInLinesThatFitAScreen) {
    const std::string path = "/home/player/" + std::string(90, 'd') + "/secrets.box";
    const std::string message = "the saved login cannot be read: " + path +
                                " cannot be opened, nor set aside with its key. Move those files out of the data "
                                "folder and start the game again to log in anew.";
    std::string shown;
    internal::CaptureStderr();
    reportFailure(message, Phase::start, [&](const std::string&, const std::string& text) {
        shown = text;
        return true;
    });
    EXPECT_EQ(internal::GetCapturedStderr(), "vevizir: " + message + "\n");

    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= shown.size();) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        lines.push_back(shown.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_THAT(lines, Contains(path));
    for (const std::string& line : lines) {
        if (line == path) continue;
        EXPECT_LE(line.size(), 80u) << line;
    }
    std::string joined = fmt::format("{}", fmt::join(lines, " "));
    joined.front() = 't';
    EXPECT_EQ(joined, message);
}

} // namespace
} // namespace vevizir::app
