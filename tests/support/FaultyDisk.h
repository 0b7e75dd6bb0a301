#pragma once

#include "app/Game.h"
#include "engine/storage/Disk.h"
#include "server/storage/Disk.h"

#include <cerrno>
#include <mutex>
#include <optional>
#include <thread>

namespace vevizir {

// Disks for the game and its server that count the operations by which they change files (a write, a flush to the
// disk, the making, renaming or removal of a file, a truncation) and fail the chosen ones as a full disk would. The
// store stand-in's records are on a disk of their own, which never fills up, as a real store's are; but it may fail to
// flush a folder, or to read, as any disk may. The server's reads of its files may fail too, with any error of the
// system. Made before the game and its server, and ended after them.
class FaultyDisk {
public:
    enum class Reach { gameAndServer, gameOnly };

    explicit FaultyDisk(Reach reach = Reach::gameAndServer)
        : _server(reach == Reach::gameAndServer ? server::Disk::Fault([this](server::Disk::Operation operation) {
              return refusesServer(operation);
          })
                                                : nullptr) {}
    FaultyDisk(const FaultyDisk&) = delete;

    // To hand to the game.
    app::Disks disks() { return {.game = _game, .store = _store, .server = _server}; }

    // Counting anew from 1: the nth operation fails, and with `persistently` every one after it too.
    void failFrom(long nth, bool persistently) { failFrom(nth, persistently, Counted::changes); }
    // Counting anew from 1 only the flushes of folders, on the game's disk and the store's: the nth fails.
    void failFolderFlush(long nth) { failFrom(nth, false, Counted::folderFlushes); }
    // Counting anew from 1 only the reads of the files kept in secret, on the game's disk and the store's: the
    // opening, the asking of its status and each read of a file. The nth fails with EIO.
    void failRead(long nth) { failFrom(nth, false, Counted::reads); }
    // Counting anew from 1 only the server's reads of its files, or only those of one kind: the opening of a file, the
    // asking of its status or each read. The nth fails with the error given.
    void failServerRead(long nth, int error, std::optional<server::Disk::Operation> only = {}) {
        failFrom(nth, false, Counted::serverReads);
        const std::scoped_lock lock(_lock);
        _serverError = error;
        _serverReadsOnly = only;
    }
    // The disk is full from now on.
    void fill() { failFrom(1, true); }
    // It has room again.
    void lift() { failFrom(0, false); }

    // Since the last of the calls above.
    long operations() const { return locked(_count); }
    long faultsMet() const { return locked(_met); }

    // Runs `work` on this thread, without counting what it writes: what a test does besides playing.
    template <class Work>
    void aside(Work&& work) {
        setAside(std::this_thread::get_id());
        try {
            work();
        } catch (...) {
            setAside({});
            throw;
        }
        setAside({});
    }

private:
    enum class Source { game, store, server };
    // The changes are those of the game and its server; the reads, those of the game and the store.
    enum class Counted { changes, folderFlushes, reads, serverReads };

    void failFrom(long nth, bool persistently, Counted counted) {
        const std::scoped_lock lock(_lock);
        _count = _met = 0;
        _failFrom = nth;
        _persistently = persistently;
        _counted = counted;
    }
    bool counts(Source source, Disk::Operation operation) const {
        switch (_counted) {
        case Counted::changes: return source != Source::store && operation != Disk::Operation::read;
        case Counted::folderFlushes: return operation == Disk::Operation::folderFlush;
        case Counted::reads: return source != Source::server && operation == Disk::Operation::read;
        case Counted::serverReads: return false;
        }
        return false;
    }
    // What is not counted never fails.
    bool refuses(Source source, Disk::Operation operation) {
        const std::scoped_lock lock(_lock);
        if (std::this_thread::get_id() == _aside) return false;
        if (!counts(source, operation)) return false;
        ++_count;
        const bool fails = _failFrom > 0 && (_persistently ? _count >= _failFrom : _count == _failFrom);
        _met += fails;
        return fails;
    }
    // The error with which the server's operation fails, or 0.
    int refusesServer(server::Disk::Operation operation) {
        if (operation == server::Disk::Operation::change)
            return refuses(Source::server, Disk::Operation::fileChange) ? ENOSPC : 0;
        const std::scoped_lock lock(_lock);
        if (std::this_thread::get_id() == _aside || _counted != Counted::serverReads) return 0;
        if (_serverReadsOnly && *_serverReadsOnly != operation) return 0;
        ++_count;
        const bool fails = _count == _failFrom;
        _met += fails;
        return fails ? _serverError : 0;
    }
    long locked(const long& value) const {
        const std::scoped_lock lock(_lock);
        return value;
    }
    void setAside(std::thread::id thread) {
        const std::scoped_lock lock(_lock);
        _aside = thread;
    }

    Disk _game{[this](Disk::Operation operation) { return refuses(Source::game, operation); }};
    Disk _store{[this](Disk::Operation operation) { return refuses(Source::store, operation); }};
    const server::Disk _server;
    mutable std::mutex _lock;
    long _count = 0;
    long _met = 0;
    long _failFrom = 0;
    bool _persistently = false;
    Counted _counted = Counted::changes;
    int _serverError = EIO;
    std::optional<server::Disk::Operation> _serverReadsOnly;
    std::thread::id _aside;
};

} // namespace vevizir
