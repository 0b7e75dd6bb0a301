#pragma once

#include "server/http/Message.h"
#include "server/world/World.h"

namespace vevizir::server {

// A social-network player's id is this followed by the player's number.
constexpr std::string_view PLAYER_ID_PREFIX = "9000000";

// Everything that is served without a login: packages, pictures and the offer page. Safe on any thread.
class Assets {
public:
    Assets(std::filesystem::path folder, const World& world) : _folder(std::move(folder)), _world(world) {}

    Response serve(const Request& request) const;

    // Paths to hand to the client. It caches these files for good by their last segment, so that names their content.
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
};

} // namespace vevizir::server
