// A data folder that the server may not write is called so, with the reason, and the database in it is left alone.

#include "server/LocalServer.h"
#include "server/ServerProgram.h"
#include "server/base/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vevizir::server {
namespace {

using namespace testing;

enum class Refusal { none, readOnlyDisk, permission };

// What the folder holds when it is refused. A server that was killed leaves its log and the log's index, with which
// SQLite reads the database, but would not write it, without a word.
enum class Content { nothing, database, databaseOfAKilledServer };

constexpr uid_t NOBODY = 65534;

// In a child, which alone sees the refusal: a read-only mount of the folder over itself, in a mount namespace that
// ends with the child, or a user whom the folder's permission bits refuse. Root passes any permission bits, so the
// child of a root test gives up root first.
bool refuseInChild(Refusal refusal, const char* folder) {
    if (refusal == Refusal::none) return true;
    if (refusal == Refusal::readOnlyDisk) {
        return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) return false;
    return access(folder, W_OK) != 0 && access(SERVER_PROGRAM, X_OK) == 0;
}

// The server on `folder`, with its child refused.
Ended runServer(const std::filesystem::path& folder, Refusal refusal) {
    return runServerProgram({"--data-dir", folder, "--share-dir", SHARE_FOLDER},
                            [&] { return refuseInChild(refusal, folder.c_str()); });
}

class UnwritableFolder : public TestWithParam<std::tuple<Refusal, Content>> {};

TEST_P(UnwritableFolder, IsCalledSoAndTheDatabaseIsKept) {
    const auto [refusal, content] = GetParam();
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path() / "data";
    std::filesystem::create_directory(folder);
    if (content == Content::database) {
        const LocalServer server({.dataFolder = folder, .shareFolder = SHARE_FOLDER});
    }
    if (content == Content::databaseOfAKilledServer) {
        ASSERT_THAT(runServer(folder, Refusal::none).output, HasSubstr("http://"));
        ASSERT_TRUE(std::filesystem::exists(folder / "server.sqlite-wal"));
    }
    const std::optional<std::string> before = readFile(folder / "server.sqlite");
    // Another user must be able to reach the folder, and to read, but not write, what is in it.
    chmod(temporary.path().c_str(), 0755);
    if (refusal == Refusal::permission) chmod(folder.c_str(), 0555);

    const Ended ended = runServer(folder, refusal);
    chmod(folder.c_str(), 0755);
    if (ended.status == UNPREPARED) GTEST_SKIP() << "this test may neither mount a disk nor act as another user";
    EXPECT_EQ(ended.status, 1) << ended.output;
    const std::string why =
        refusal == Refusal::readOnlyDisk ? "it is on a read-only file system" : "permission is refused";
    EXPECT_THAT(ended.output, AllOf(HasSubstr("the data folder " + folder.string() + " cannot be written: " + why),
                                    HasSubstr("Make it writable"), Not(HasSubstr("aside")), Not(HasSubstr("http://"))));
    EXPECT_EQ(readFile(folder / "server.sqlite"), before);
}

std::string nameOf(const TestParamInfo<std::tuple<Refusal, Content>>& info) {
    const auto [refusal, content] = info.param;
    const char* contents[] = {"Empty", "HoldingADatabase", "HoldingAKilledServersDatabase"};
    return (refusal == Refusal::readOnlyDisk ? "ReadOnlyDisk" : "RefusedPermission") +
           std::string(contents[static_cast<int>(content)]);
}

INSTANTIATE_TEST_SUITE_P(, UnwritableFolder,
                         Combine(Values(Refusal::readOnlyDisk, Refusal::permission),
                                 Values(Content::nothing, Content::database, Content::databaseOfAKilledServer)),
                         nameOf);

} // namespace
} // namespace vevizir::server
