#include "engine/storage/Storage.h"
#include "engine/storage/Files.h"
#include "support/FullDisk.h"
#include "support/OddFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vevizir {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct StorageTest : testing::Test {
    TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "data";
    Disk disk;
    Storage storage{folder, disk};
};

TEST_F(StorageTest, SecretsOutliveTheRunAndAreNotInTheClear) {
    const std::string odd("3:a\0 \n", 6);
    storage.secrets.set("token", "guest-secret");
    storage.secrets.set(odd, odd);
    storage.secrets.set("empty", "");
    storage.secrets.set("gone", "soon");
    storage.secrets.remove("gone");

    EncryptedStore nextRun(folder, disk);
    EXPECT_EQ(nextRun.get("token"), "guest-secret");
    EXPECT_EQ(nextRun.get(odd), odd);
    EXPECT_EQ(nextRun.get("empty"), "");
    EXPECT_EQ(nextRun.get("gone"), std::nullopt);
    for (const auto& file : fs::directory_iterator(folder)) {
        EXPECT_EQ(readFile(file)->find("guest-secret"), std::string::npos);
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

// The files of the folder whose names begin so, by name, with what they hold.
std::map<std::string, std::string> filesOf(const fs::path& folder, std::string_view beginning) {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename();
        if (name.starts_with(beginning)) files[name] = readFile(file).value();
    }
    return files;
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideWholeAndTheStoreStartsAgainEmpty) {
    using Bytes = std::optional<std::string>; // none: the file is gone
    const struct {
        const char* damage;
        const char* file;
        std::function<void(Bytes&)> change;
    } cases[] = {
        {"a changed byte", "secrets.box", [](Bytes& bytes) { bytes->back() ^= 1; }},
        {"cut short", "secrets.box", [](Bytes& bytes) { bytes->pop_back(); }},
        {"shorter than a seal", "secrets.box", [](Bytes& bytes) { bytes->resize(5); }},
        {"empty", "secrets.box", [](Bytes& bytes) { bytes->clear(); }},
        {"no key", "secrets.key", [](Bytes& bytes) { bytes.reset(); }},
        {"another key", "secrets.key", [](Bytes& bytes) { *bytes = std::string(bytes->size(), 'k'); }},
        {"a key cut short", "secrets.key", [](Bytes& bytes) { bytes->pop_back(); }},
        {"an empty key", "secrets.key", [](Bytes& bytes) { bytes->clear(); }},
    };
    for (const auto& [damage, name, change] : cases) {
        SCOPED_TRACE(damage);
        fs::remove_all(folder);
        EncryptedStore secrets(folder, disk);
        secrets.set("token", "old");
        Bytes bytes = readFile(folder / name);
        change(bytes);
        if (bytes) writeFile(disk, folder / name, *bytes, Durability::lazy);
        else fs::remove(folder / name);
        const auto damaged = filesOf(folder, "secrets.");

        EXPECT_EQ(secrets.get("token"), std::nullopt);
        EXPECT_TRUE(secrets.takeSetAside());
        EXPECT_FALSE(secrets.takeSetAside());
        // The same bytes under new names, which share one suffix.
        const auto setAside = filesOf(folder, "secrets.");
        ASSERT_EQ(setAside.size(), damaged.size());
        const std::string suffix = setAside.begin()->first.substr(std::string_view("secrets.box").size());
        EXPECT_THAT(suffix, MatchesRegex(R"(\.damaged-[0-9]{8}-[0-9]{6})"));
        for (const auto& [original, content] : damaged) EXPECT_EQ(setAside.at(original + suffix), content);

        secrets.set("token", "new");
        EXPECT_EQ(EncryptedStore(folder, disk).get("token"), "new");
        EXPECT_FALSE(secrets.takeSetAside());
        for (const auto& [original, content] : damaged) EXPECT_EQ(readFile(folder / (original + suffix)), content);
    }
}

// Each, read to its end, would wait for a writer or take all the memory there is.
TEST_F(StorageTest, AStoreWhoseBoxOrKeyCannotBeReadIsSetAsideToo) {
    const std::pair<const char*, OddFile> odds[] = {{"a folder", OddFile::folder},
                                                    {"a pipe", OddFile::pipe},
                                                    {"a link to /dev/zero", OddFile::endless},
                                                    {"2 GB", OddFile::huge}};
    for (const std::string name : {"secrets.box", "secrets.key"}) {
        for (const auto& [what, odd] : odds) {
            SCOPED_TRACE(name + " as " + what);
            fs::remove_all(folder);
            storage.secrets.set("token", "old");
            putInPlace(folder / name, odd);

            endsSoon([&] { storage.secrets.open(); }, {folder / name});
            EXPECT_TRUE(storage.secrets.takeSetAside());
            std::vector<std::string> names;
            for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename());
            const auto box =
                std::ranges::find_if(names, [](const auto& name) { return name.starts_with("secrets.box."); });
            ASSERT_NE(box, names.end());
            const std::string suffix = box->substr(std::string_view("secrets.box").size());
            EXPECT_THAT(suffix, MatchesRegex(R"(\.unreadable-[0-9]{8}-[0-9]{6})"));
            EXPECT_THAT(names, UnorderedElementsAre("secrets.box" + suffix, "secrets.key" + suffix));
            EXPECT_EQ(fs::symlink_status(folder / (name + suffix)).type(), typeOf(odd));
            storage.secrets.set("token", "new");
            EXPECT_EQ(EncryptedStore(folder, disk).get("token"), "new");
        }
    }
}

// A box of more than a megabyte would be set aside when next read.
TEST_F(StorageTest, AStoreNeverGrowsPastWhatItReadsBack) {
    storage.secrets.set("token", "old");
    EXPECT_THROW(storage.secrets.set("receipts", std::string(1 << 20, 'r')), Failure);
    storage.secrets.set("receipts", std::string(1000 << 10, 'r'));
    EXPECT_EQ(EncryptedStore(folder, disk).get("token"), "old");
    EXPECT_FALSE(storage.secrets.takeSetAside());
}

TEST_F(StorageTest, NoStoreOrAKeyAloneIsNoDamage) {
    EXPECT_EQ(storage.secrets.get("token"), std::nullopt);
    storage.secrets.set("token", "old");
    fs::remove(folder / "secrets.box");
    EXPECT_EQ(storage.secrets.get("token"), std::nullopt);
    storage.secrets.set("token", "new");
    EXPECT_EQ(storage.secrets.get("token"), "new");
    EXPECT_FALSE(storage.secrets.takeSetAside());
    EXPECT_THAT(filesOf(folder, "secrets."), SizeIs(2));
}

TEST_F(StorageTest, SettingAsideNeverReplacesAFile) {
    for (const char* token : {"first", "second", "third"}) {
        storage.secrets.set("token", token);
        fs::resize_file(folder / "secrets.box", 3);
        EXPECT_EQ(storage.secrets.get("token"), std::nullopt);
    }
    EXPECT_THAT(filesOf(folder, "secrets.box."), SizeIs(3));
    EXPECT_THAT(filesOf(folder, "secrets.key."), SizeIs(3));
}

TEST_F(StorageTest, AFullDiskIsAFailureAndLeavesWhatWasThere) {
    storage.secrets.set("token", "old");
    const fs::path cached = storage.cache.save("paris.pkg", "old");
    {
        const FullDisk full(8);
        EXPECT_THROW(storage.secrets.set("token", "new"), Failure);
        EXPECT_THROW(storage.cache.save("paris.pkg", "new, and much longer"), Failure);
    }
    EXPECT_EQ(storage.secrets.get("token"), "old");
    EXPECT_EQ(readFile(cached), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(cached.parent_path()), {}), 1);
}

// A disk that fails its nth change, counting from 1, or every one from the nth on; or, with `reads`, its nth read.
struct FailingDisk {
    explicit FailingDisk(long nth, bool persistently = false, bool reads = false)
        : nth(nth), persistently(persistently), reads(reads) {}
    const long nth;
    const bool persistently;
    const bool reads;
    long count = 0;
    Disk disk{[this](Disk::Operation operation) {
        if ((operation == Disk::Operation::read) != reads) return false;
        return ++count == nth || (persistently && count >= nth);
    }};
};

// A store that its key does not open, as another folder's key would leave it. Gives what its files hold.
std::map<std::string, std::string> damagedStore(Disk& disk, const fs::path& folder) {
    fs::remove_all(folder);
    EncryptedStore(folder, disk).set("token", "old");
    writeFile(disk, folder / "secrets.key", std::string(32, 'k'), Durability::lazy);
    return filesOf(folder, "secrets.");
}

// Each of the making, writing, flushing and renaming of the file fails the write, and leaves the old file. The flush of
// its folder, after which alone its new name survives a power cut, comes once that name is in place: when it fails,
// the write is done all the same, as every reader finds it.
TEST_F(StorageTest, AWriteFailsOnlyBeforeItsNewNameIsInPlace) {
    const fs::path file = folder / "receipts";
    FailingDisk counting(0);
    writeFile(counting.disk, file, "old", Durability::survivesPowerLoss);
    const long steps = counting.count - 1; // the first made the folder
    ASSERT_EQ(steps, 5);
    for (long nth = 1; nth <= steps; ++nth) {
        SCOPED_TRACE(nth);
        FailingDisk failing(nth);
        if (nth < steps) EXPECT_THROW(writeFile(failing.disk, file, "new", Durability::survivesPowerLoss), Failure);
        else EXPECT_NO_THROW(writeFile(failing.disk, file, "new", Durability::survivesPowerLoss));
        EXPECT_EQ(readFile(file), nth < steps ? "old" : "new");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a file is left behind";
        writeFile(disk, file, "old", Durability::lazy);
    }
}

TEST_F(StorageTest, ADiskThatRefusesEveryChangeChangesNothing) {
    const auto damaged = damagedStore(disk, folder);
    FailingDisk full(1, true);
    EncryptedStore secrets(folder, full.disk);
    EXPECT_EQ(secrets.get("token"), std::nullopt);
    EXPECT_FALSE(secrets.takeSetAside());
    EXPECT_THROW(secrets.set("token", "new"), Failure);
    EXPECT_THROW(writeFile(full.disk, folder / "new" / "file", "bytes", Durability::lazy), Failure);
    EXPECT_THROW(appendToFile(full.disk, folder / "log", "line"), Failure);
    EXPECT_THROW(FileLock(full.disk, folder / "lock"), Failure);
    FileCache(folder, full.disk).remove("secrets.box");

    EXPECT_EQ(filesOf(folder, ""), damaged);
    EXPECT_GE(full.count, 6);
}

// With the key renamed, the box is set aside; when that fails, both stay where they were.
TEST_F(StorageTest, ABoxAndItsKeyAreSetAsideTogetherOrNotAtAll) {
    for (const long nth : {1, 2, 3}) {
        SCOPED_TRACE(nth);
        const auto damaged = damagedStore(disk, folder);
        FailingDisk failing(nth);
        EncryptedStore secrets(folder, failing.disk);
        EXPECT_EQ(secrets.get("token"), std::nullopt);
        const auto now = filesOf(folder, "secrets.");
        ASSERT_EQ(now.size(), 2u);
        if (secrets.takeSetAside()) {
            EXPECT_EQ(nth, 3) << "set aside though a rename failed";
            EXPECT_THAT(now, Each(Key(HasSubstr(".damaged-"))));
        } else {
            EXPECT_EQ(now, damaged);
        }
    }
}

// Whoever opens it can say which files to move.
TEST_F(StorageTest, AStoreThatCannotBeSetAsideFailsToOpenAndNamesBothFiles) {
    for (const long nth : {1, 2}) {
        SCOPED_TRACE(nth);
        const auto damaged = damagedStore(disk, folder);
        FailingDisk failing(nth);
        EncryptedStore secrets(folder, failing.disk);
        EXPECT_THAT([&] { secrets.open(); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr((folder / "secrets.box").string()),
                                                 HasSubstr((folder / "secrets.key").string()))));
        EXPECT_EQ(filesOf(folder, "secrets."), damaged);
        EXPECT_FALSE(secrets.takeSetAside());
    }
}

// Each opening, asking of the status and read of either file fails in turn, once, as a failing disk does: the
// operation fails, naming the file and the cause, both files stay as they were, and the next operation reads them.
TEST_F(StorageTest, AStoreThatTheSystemFailsToReadIsLeftAsItWasForTheNextTry) {
    const std::pair<const char*, std::function<void(EncryptedStore&)>> operations[] = {
        {"open", [](EncryptedStore& secrets) { secrets.open(); }},
        {"get", [](EncryptedStore& secrets) { secrets.get("token"); }},
        {"set", [](EncryptedStore& secrets) { secrets.set("token", "new"); }},
        {"remove", [](EncryptedStore& secrets) { secrets.remove("token"); }}};
    for (const auto& [name, operation] : operations) {
        for (long nth = 1;; ++nth) {
            SCOPED_TRACE(fmt::format("{}, read {} fails", name, nth));
            fs::remove_all(folder);
            storage.secrets.set("token", "old");
            const auto saved = filesOf(folder, "");
            FailingDisk failing(nth, false, true);
            EncryptedStore secrets(folder, failing.disk);
            std::string failure;
            try {
                operation(secrets);
            } catch (const ReadError& error) {
                failure = error.what();
            }
            if (failing.count < nth) {
                EXPECT_THAT(failure, IsEmpty());
                EXPECT_GT(nth, 1);
                break;
            }
            EXPECT_THAT(failure, AllOf(HasSubstr((folder / "secrets.").string()), HasSubstr("Input/output")));
            EXPECT_EQ(filesOf(folder, ""), saved);
            EXPECT_FALSE(secrets.takeSetAside());
            EXPECT_EQ(secrets.get("token"), "old");
        }
    }
}

// Nothing is sealed with a key that has no box: one that cannot be read is set aside alone at the first write, the name
// itself and not what it links to, whatever it holds kept, and a new key is written.
TEST_F(StorageTest, AKeyAloneThatCannotBeReadIsSetAsideAtTheFirstWrite) {
    for (const auto& [what, odd] : {std::pair{"a folder", OddFile::folder},
                                    {"a pipe", OddFile::pipe},
                                    {"a link to /dev/zero", OddFile::endless},
                                    {"2 GB", OddFile::huge}}) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        putInPlace(folder / "secrets.key", odd);
        if (odd == OddFile::folder) writeFile(disk, folder / "secrets.key" / "kept", "bytes", Durability::lazy);

        endsSoon([&] { storage.secrets.set("token", "new"); }, {folder / "secrets.key"});
        EXPECT_EQ(EncryptedStore(folder, disk).get("token"), "new");
        EXPECT_FALSE(storage.secrets.takeSetAside());
        std::map<std::string, fs::file_type> types;
        for (const auto& file : fs::directory_iterator(folder))
            types[file.path().filename()] = file.symlink_status().type();
        ASSERT_EQ(types.size(), 3u);
        EXPECT_EQ(types["secrets.box"], fs::file_type::regular);
        EXPECT_EQ(types["secrets.key"], fs::file_type::regular);
        const auto& [keptAs, type] = *types.upper_bound("secrets.key."); // the one other name
        EXPECT_THAT(keptAs, MatchesRegex(R"(secrets\.key\.unreadable-[0-9]{8}-[0-9]{6})"));
        EXPECT_EQ(type, typeOf(odd));
        if (odd == OddFile::folder) {
            EXPECT_EQ(readFile(folder / keptAs / "kept"), "bytes");
        }
    }
    EXPECT_EQ(fs::status("/dev/zero").type(), fs::file_type::character);
}

// When it can be neither set aside nor replaced, the write fails, naming the key, and nothing is written over it.
TEST_F(StorageTest, AKeyAloneThatCanBeNeitherSetAsideNorReplacedFailsTheWrite) {
    for (const long nth : {1, 2}) {
        SCOPED_TRACE(nth);
        fs::remove_all(folder);
        fs::create_directories(folder / "secrets.key");
        FailingDisk failing(nth);
        EncryptedStore secrets(folder, failing.disk);
        EXPECT_THAT([&] { secrets.set("token", "new"); },
                    ThrowsMessage<Failure>(HasSubstr((folder / "secrets.key").string())));
        EXPECT_EQ(secrets.get("token"), std::nullopt);
        const std::vector<fs::directory_entry> files(fs::directory_iterator(folder), {});
        ASSERT_EQ(files.size(), 1u);
        EXPECT_THAT(files[0].path().filename().string(), StartsWith("secrets.key"));
        EXPECT_TRUE(files[0].is_directory());
    }
}

TEST_F(StorageTest, TheCacheReplacesAndRemovesFilesByName) {
    const char* name = "rio.png?v=2";
    EXPECT_FALSE(storage.cache.find(name));
    storage.cache.save(name, "a long first version");
    storage.cache.save(name, "short");
    EXPECT_EQ(readFile(storage.cache.find(name).value()), "short");
    storage.cache.remove(name);
    EXPECT_FALSE(storage.cache.find(name));
}

// Each FileCache is a run of the game. Files of 4 bytes, 3 of which fit.
TEST_F(StorageTest, TheCacheDropsTheLeastRecentlyUsedPastItsBoundAndNeverWhatIsInUse) {
    const fs::path cache = folder / "bounded";
    const auto names = [&] {
        std::vector<std::string> names = FileCache(cache, disk).names();
        std::ranges::sort(names);
        return names;
    };
    constexpr std::uintmax_t LIMIT = 12;
    {
        FileCache first(cache, disk, LIMIT);
        first.save("a", "aaaa");
        first.save("b", "bbbb");
        first.save("c", "cccc");
        // All three are in use: the fourth is not kept, and none is dropped for it.
        EXPECT_THROW(first.save("d", "dddd"), Failure);
    }
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    // Used in that order, hours apart, which the system's coarse file times tell apart.
    for (const auto& [name, hoursAgo] : {std::pair{"a", 3}, {"b", 2}, {"c", 1}})
        fs::last_write_time(cache / name, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    FileCache(cache, disk, LIMIT).find("a");
    {
        FileCache third(cache, disk, LIMIT);
        third.save("d", "dddd");
        EXPECT_THAT(names(), ElementsAre("a", "c", "d"));
        third.save("e", "eeee");
        EXPECT_THAT(names(), ElementsAre("a", "d", "e"));
        // What replaces a file needs no room beside it.
        third.save("e", "eeee", [](std::string_view name) { return name == "d"; });
        EXPECT_THAT(names(), ElementsAre("a", "e"));
    }
    // Opened with less room, it keeps what was used last.
    FileCache(cache, disk, 4);
    EXPECT_THAT(names(), ElementsAre("e"));
}

TEST_F(StorageTest, NoCacheNameReachesOutsideItsFolder) {
    storage.secrets.set("token", "kept");
    storage.cache.save("a", "");
    const std::string names[] = {"",     ".",   "..",        "../secrets.key",     folder / "secrets.key",
                                 "a\\b", "a\n", {"a\0b", 3}, std::string(300, 'x')};
    for (const std::string& name : names) {
        EXPECT_FALSE(storage.cache.find(name)) << name;
        EXPECT_THROW(storage.cache.save(name, "x"), Failure) << name;
        storage.cache.remove(name);
    }
    EXPECT_EQ(storage.secrets.get("token"), "kept");
}

} // namespace
} // namespace vevizir
