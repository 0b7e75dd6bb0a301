// A read of the server's files that the system fails is a passing failure of the server's own: it is never taken for a
// missing file, nor a part of a file for the whole.

#include "server/Client.h"
#include "server/LocalServer.h"
#include "server/base/Files.h"
#include "server/http/Assets.h"
#include "server/storage/Disk.h"
#include "server/world/World.h"
#include "support/OddFile.h"
#include "support/PeakMemory.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>

namespace vevizir::server {
namespace {

using namespace testing;
using Operation = Disk::Operation;

// A disk whose reads fail once armed: the nth of those of the kind given, counting from the arming, fails with the
// error given.
class FailingReads {
public:
    void arm(long nth, int error, std::optional<Operation> only = {}) {
        const std::scoped_lock lock(_lock);
        _count = _met = 0;
        _nth = nth;
        _error = error;
        _only = only;
    }
    long met() const {
        const std::scoped_lock lock(_lock);
        return _met;
    }

    const Disk disk{[this](Operation operation) {
        const std::scoped_lock lock(_lock);
        if (operation == Operation::change || (_only && operation != *_only) || ++_count != _nth) return 0;
        ++_met;
        return _error;
    }};

private:
    mutable std::mutex _lock;
    long _count = 0, _met = 0, _nth = 0;
    int _error = 0;
    std::optional<Operation> _only;
};

// A start reads every file of the world, and its cache reads them all again to see whether they changed. Each read
// that fails stops the start, with the file and the cause.
TEST(FailedReads, OfTheWorldStopTheStartAndNameTheFile) {
    const TemporaryFolder data;
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "a cached world" : "a world of its own");
        FailingReads reads;
        const ServerOptions options{.dataFolder = data.path(),
                                    .shareFolder = SHARE_FOLDER,
                                    .disk = &reads.disk,
                                    .worlds = cached ? std::make_shared<WorldCache>() : nullptr};
        if (cached) const LocalServer warm(options);
        for (long nth = 1;; ++nth) {
            reads.arm(nth, EIO);
            try {
                const LocalServer server(options);
                EXPECT_EQ(reads.met(), 0) << "read " << nth << " failed, and the server started";
                EXPECT_GT(nth, 16) << "the world has 16 files";
                break;
            } catch (const std::runtime_error& failure) {
                EXPECT_THAT(failure.what(), MatchesRegex(".*cannot read .*/world/.*\\.json: Input/output error"));
            }
        }
    }
}

class ReceiptReads : public Test {
protected:
    ReceiptReads() {
        client.logIn("createGuestDataUrl");
        coins = client.user()["coins"];
    }

    // The 2,000 coins package, under an order id of its own.
    Form receipt() { return receiptFor(1, fmt::format("order-{}", ++orders), data.path()); }
    Json post(const Form& receipt) { return client.post("currencyAmountUpdateUrl", receipt); }

    TemporaryFolder data;
    FailingReads reads;
    LocalServer server{{.dataFolder = data.path(), .shareFolder = SHARE_FOLDER, .disk = &reads.disk}};
    Client client{server.configUrl()};
    int coins = 0;
    int orders = 0;
};

// The client keeps a receipt whose post failed, and posts it again at its next start.
TEST_F(ReceiptReads, ThatTheSystemFailsAreAFailureOfTheServerAndNoRefusal) {
    const struct {
        Operation operation;
        int error;
    } faults[] = {{Operation::open, EIO},    {Operation::open, EMFILE}, {Operation::open, ENFILE},
                  {Operation::open, ENOMEM}, {Operation::open, EACCES}, {Operation::open, EPERM},
                  {Operation::status, EIO},  {Operation::read, EIO},    {Operation::read, EPERM}};
    for (const auto& [operation, error] : faults) {
        SCOPED_TRACE(fmt::format("operation {}: {}", static_cast<int>(operation), std::strerror(error)));
        const Form paid = receipt();
        reads.arm(1, error, operation);
        EXPECT_THAT([&] { post(paid); }, ThrowsMessage<std::runtime_error>(HasSubstr("status 500")));
        EXPECT_EQ(reads.met(), 1);
        EXPECT_EQ(client.user()["coins"], coins);
        EXPECT_EQ(post(paid)["UserData"]["coins"], coins += 2000);
    }
    // An open that a signal cuts short is made again.
    reads.arm(1, EINTR, Operation::open);
    EXPECT_EQ(post(receipt())["UserData"]["coins"], coins += 2000);
    EXPECT_EQ(reads.met(), 1);
}

// Such a key has signed nothing: the store replaces it before it signs. Far too large, it is not read.
TEST_F(ReceiptReads, WithAKeyThatIsNoKeyAreRefused) {
    const Form signedBefore = receipt();
    for (const OddFile odd : {OddFile::folder, OddFile::pipe, OddFile::endless, OddFile::huge}) {
        SCOPED_TRACE(static_cast<int>(odd));
        putInPlace(data.path() / "store.key", odd);
        const PeakMemory memory;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(post(signedBefore)["error"]["message"], "The store did not sign this receipt.");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_LT(memory.rise(), 16u << 20);
    }
    std::filesystem::remove_all(data.path() / "store.key");
    EXPECT_EQ(post(receipt())["UserData"]["coins"], coins + 2000);
}

// A version worked out from a part of a package would name it for good.
TEST(FailedReads, OfAnAssetWorkOutNoVersion) {
    const TemporaryFolder share;
    std::filesystem::copy(SHARE_FOLDER "/world", share.path() / "world", std::filesystem::copy_options::recursive);
    const std::filesystem::path package = share.path() / "assets/packages/las_vegas.pkg";
    std::filesystem::create_directories(package.parent_path());
    std::ofstream(package) << std::string(200'000, 'p'); // more than one read
    std::filesystem::last_write_time(package, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    FailingReads reads;
    LocalServer server({.dataFolder = share.path() / "data", .shareFolder = share.path(), .disk = &reads.disk});
    Client client(server.configUrl());
    client.logIn("createGuestDataUrl");
    const auto address = [&] { return client.open(1)["DestinationData"]["AssetsLocation"].get<std::string>(); };
    for (const Operation operation : {Operation::open, Operation::status, Operation::read}) {
        for (long nth = 1; nth <= (operation == Operation::read ? 3 : 1); ++nth) {
            AssetVersions fresh; // the server's own knows the version already
            reads.arm(nth, EIO, operation);
            EXPECT_THAT([&] { fresh.of(package, &reads.disk); },
                        ThrowsMessage<ReadError>(AllOf(HasSubstr(package.string()), HasSubstr("Input/output error"))));
            EXPECT_EQ(fresh.of(package, &reads.disk), AssetVersions().of(package));
        }
    }
    const std::string versioned = address();
    EXPECT_THAT(versioned, HasSubstr("?v="));
    std::ofstream(package) << "other";
    reads.arm(1, EIO, Operation::read);
    EXPECT_THAT(address, ThrowsMessage<std::runtime_error>(HasSubstr("status 500")));
    EXPECT_NE(address(), versioned);
}

} // namespace
} // namespace vevizir::server
