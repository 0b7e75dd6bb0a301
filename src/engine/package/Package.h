#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace vevizir::inline engine {

class ClassDomain;

inline constexpr std::size_t MAX_PACKAGE_BYTES = 256 * 1024 * 1024;

// Packages as they were read, so that one opened again is not read again: the game opens a destination's package at
// every visit, and a program that makes one game after another (a test, the driver) opens the built-in package each
// time. A downloaded package is known by a digest of its bytes, one that came with the game by its file's identity
// (see Package.cpp). A package is kept while a domain that it was opened into holds it, and the last few read are kept
// besides when the owner asks for it. Whoever makes games owns one and hands it to them (see `Lent`); safe on any
// thread.
class PackageCache {
public:
    // `kept`: how many of the packages read last stay in memory when no domain holds them any more.
    explicit PackageCache(std::size_t kept = 0);
    ~PackageCache();
    PackageCache(const PackageCache&) = delete;
    PackageCache& operator=(const PackageCache&) = delete;

    // How many packages' contents are in memory, whether a domain or this cache holds them.
    std::size_t inMemory() const;

    struct Contents;
    struct State;

private:
    friend void openPackage(std::string_view, ClassDomain&, const std::function<void()>&);
    friend void openInstalledPackage(const std::filesystem::path&, ClassDomain&);
    std::unique_ptr<State> _state;
};

// Enters the clips, sounds and fonts of a package (made by tools/pack) into the domain, which holds them until it is
// unloaded. Pictures and sounds stay encoded until they are first used. Throws a Failure, and leaves the domain as it
// was, when the package is damaged, oversized or hostile. Reads it through the cache that the current game lends, or
// without one. A sound that proves damaged only when it is first played stays silent, and runs `whenDamaged`, once
// for each such sound of this domain.
void openPackage(std::string_view bytes, ClassDomain& domain, const std::function<void()>& whenDamaged = nullptr);

// The same for a package that came with the game. Its pictures stay on the disk until they are first shown.
void openInstalledPackage(const std::filesystem::path& file, ClassDomain& domain);

} // namespace vevizir::inline engine
