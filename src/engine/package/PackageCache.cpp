#include "engine/package/Package.h"

#include <list>
#include <map>
#include <mutex>
#include <vector>

namespace vevizir::inline engine {

// The packages in memory, the most recently used first. A package is used when a domain opens it and when the last
// domain that holds it lets it go. The first `kept` stay; one further back is freed as soon as no domain holds it.
struct PackageCache::State : std::enable_shared_from_this<State> {
    struct Entry {
        std::string key;
        std::shared_ptr<const Contents> contents;
        int holders = 0; // the leases that domains hold on it
    };
    using Entries = std::list<Entry>;
    // Packages let go of, to be freed once the lock is released, as freeing one may take a while.
    using Dropped = std::vector<std::shared_ptr<const Contents>>;

    // What a domain holds of a package. Its end tells the cache, if the cache is still there, that it was let go.
    struct Lease {
        std::weak_ptr<State> state;
        Entries::iterator entry; // never erased while leased
        std::shared_ptr<const Contents> contents;

        ~Lease() {
            if (const auto cache = state.lock()) cache->letGo(entry);
        }
    };

    explicit State(std::size_t kept) : kept(kept) {}

    // The lock must be held.
    std::shared_ptr<const Contents> lease(Entries::iterator entry, Dropped& dropped) {
        ++entry->holders;
        use(entry, dropped);
        const auto lease = std::make_shared<Lease>(weak_from_this(), entry, entry->contents);
        return {lease, lease->contents.get()};
    }

    void letGo(Entries::iterator entry) {
        Dropped dropped;
        const std::scoped_lock lock(mutex);
        if (--entry->holders == 0) use(entry, dropped);
    }

    // Puts it first, and frees those that no domain holds beyond the first `kept`.
    void use(Entries::iterator entry, Dropped& dropped) {
        entries.splice(entries.begin(), entries, entry);
        dropBeyond(kept, dropped);
    }

    // Before a package is read, which will stand first: so that no more are in memory that no domain holds than the
    // cache keeps, not even while it is read.
    void makeRoom(Dropped& dropped) { dropBeyond(kept > 0 ? kept - 1 : 0, dropped); }

    // Frees those that no domain holds beyond the first `places`.
    void dropBeyond(std::size_t places, Dropped& dropped) {
        std::size_t place = 0;
        for (auto it = entries.begin(); it != entries.end(); ++place) {
            if (place < places || it->holders > 0) {
                ++it;
                continue;
            }
            dropped.push_back(std::move(it->contents));
            byKey.erase(it->key);
            it = entries.erase(it);
        }
    }

    const std::size_t kept;
    mutable std::mutex mutex;
    Entries entries;
    // By the digest of a downloaded package's bytes, or an installed one's identity, with a letter for which it is.
    std::map<std::string, Entries::iterator, std::less<>> byKey;
};

PackageCache::PackageCache(std::size_t kept) : _state(std::make_shared<State>(kept)) {}

PackageCache::~PackageCache() = default;

std::size_t PackageCache::inMemory() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->entries.size();
}

std::shared_ptr<const PackageCache::Contents> PackageCache::recall(const std::string& key, const Reader& readAnew,
                                                                   const Check& checkRecalled) {
    State& state = *_state;
    std::shared_ptr<const Contents> recalled;
    {
        State::Dropped dropped; // freed once the lock is released, and before a read
        const std::scoped_lock lock(state.mutex);
        if (const auto found = state.byKey.find(key); found != state.byKey.end())
            recalled = state.lease(found->second, dropped);
        else state.makeRoom(dropped);
    }
    if (recalled) {
        checkRecalled(*recalled);
        return recalled;
    }
    // Read out of the lock. A read that fails has cost the package let go of to make room, which is read again from
    // its file when it is opened next; that is cheaper than holding one more package at every read.
    const std::shared_ptr<const Contents> contents = readAnew();
    State::Dropped dropped;
    const std::scoped_lock lock(state.mutex);
    auto found = state.byKey.find(key);
    if (found == state.byKey.end()) { // else another thread has read it meanwhile
        state.entries.push_front({key, contents});
        found = state.byKey.emplace(key, state.entries.begin()).first;
    }
    return state.lease(found->second, dropped);
}

} // namespace vevizir::inline engine
