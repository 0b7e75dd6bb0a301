#pragma once

#include "server/http/Message.h"
#include "server/world/World.h"

#include <array>
#include <map>
#include <mutex>

namespace vevizir::server {

// A social-network player's id is this followed by the player's number.
constexpr std::string_view PLAYER_ID_PREFIX = "9000000";

// The versions of the files that are served, by each file's place. A version is the hash of the file's bytes, which
// reads the whole file, so it is kept while the file's status is as it was: device, inode, size, and times of change
// of its bytes and of its status. The last can be set by no one, and a file whose status changed too shortly before it
// was read may change again within the clock's resolution: its version is worked out anew. Whoever makes servers owns
// one and hands it to them, as each game of a test makes its own server. Safe on any thread.
class AssetVersions {
public:
    // Read through the disk given, or the system's when it is null. Empty when there is no such file, or it is no
    // regular file. Throws a ReadError when the system fails to read it: a version is never worked out from a part.
    std::string of(const std::filesystem::path& file, const Disk* disk = nullptr);

private:
    struct Version {
        std::array<std::int64_t, 7> status;
        bool settled;
        std::string hash;
    };

    std::mutex _mutex;
    std::map<std::filesystem::path, Version> _versions;
};

// Everything that is served without a login: packages, pictures and the offer page. Safe on any thread.
class Assets {
public:
    // The files' versions are read through `disk`, or the system's when it is null.
    Assets(std::filesystem::path folder, const World& world, AssetVersions& versions, const Disk* disk)
        : _folder(std::move(folder)), _world(world), _versions(versions), _disk(disk) {}

    Response serve(const Request& request) const;

    // Paths to hand to the client. It caches these files for good by their last segment, so that names their content.
    // Each throws a ReadError when the system fails to read the file just now.
    std::string destinationPackagePath(const Destination& destination);
    std::string bonusGamePackagePath();
    std::string versionedPicturePath(const std::string& picture);

    static constexpr std::string_view PICTURES = "/pictures";

private:
    Response file(const std::string& path, const char* contentType) const;
    Response package(std::string_view name) const;
    Response portrait(std::string_view id, bool large) const;
    std::string versionQuery(const std::string& path);

    std::filesystem::path _folder;
    const World& _world;
    AssetVersions& _versions;
    const Disk* _disk;
};

} // namespace vevizir::server
