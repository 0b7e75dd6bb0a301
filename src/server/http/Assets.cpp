/*
 * Maps request paths to pictures and packages in the asset folder, and builds the versioned paths
 * by which the client asks for them. A reply names the file to send and does not hold its bytes;
 * only the offer page is written out here. The version in a path comes from a hash of the file's
 * content, which AssetVersions keeps until the file's status changes. Serving does not look at the
 * version, so an old path still gets the current file.
 */
#include "server/http/Assets.h"

#include "server/base/Files.h"
#include "server/base/Secrets.h"

#include <fmt/format.h>

#include <algorithm>
#include <sys/stat.h>
#include <time.h>

namespace vevizir::server {
namespace {

// Hex digits of the hash that go into a path; the full hash stays in AssetVersions.
constexpr std::size_t VERSION_DIGITS = 12;

constexpr const char* OFFER_PAGE = R"(<h1>Travel offers</h1>
<p>This page comes from the local game server. Nothing here is real advertising.</p>
<a href="market://details?id=local.vevizir.packing">Pack &amp; Go: the suitcase puzzle</a>
<a href="market://details?id=local.vevizir.postcards">Postcard Studio: greetings from anywhere</a>
<a href="market://details?id=local.vevizir.phrases">Pocket Phrases: say it in six languages</a>
<a href="closeappnext://close">No, thank you</a>
)";

std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    // The length check keeps the two ends from overlapping. "/social/picture" starts with
    // "/social/" and ends with "/picture", yet has 15 characters where the two need 16, and the
    // subtraction below would wrap around. The result is a view into text, which must outlive it.
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
        return std::nullopt;
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

// Without a dot in it, a name cannot climb out of the folder that it is appended to.
bool isPlainName(std::string_view name) {
    // The character is taken as unsigned because std::isalnum is undefined for negative values. A
    // slash is allowed, so a name may lead into a subfolder.
    return std::ranges::all_of(name,
                               [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; });
}

} // namespace

Response Assets::serve(const Request& request) const {
    const std::string& path = request.path;
    if (request.method == "POST") return Response::notFound();
    if (path == "/html5Bar/mobile.html") return {.contentType = "text/html; charset=utf-8", .body = OFFER_PAGE};

    // The client puts its platform into the names of packages.
    if (const auto name = between(path, "/packages/", "_assets_mobile_android.pkg")) return package(*name);
    // Must come after the longer ending, which also ends in "_android.pkg": tried first, it would
    // turn "rome_assets_mobile_android.pkg" into "rome_assets_mobile" instead of "rome".
    if (const auto name = between(path, "/packages/", "_android.pkg")) return package(*name);

    if (const auto name = between(path, fmt::format("{}/", PICTURES), ".png"); name && isPlainName(*name))
        return file(fmt::format("pictures/{}.png", *name), "image/png");
    if (const auto id = between(path, "/social/", "/picture")) {
        const auto size = request.parameters.find("type");
        return portrait(*id, size != request.parameters.end() && size->second == "large");
    }
    return Response::notFound();
}

std::string Assets::destinationPackagePath(const Destination& destination) {
    return fmt::format("/packages/{}_assets.pkg{}", destination.folder,
                       versionQuery("packages/" + destination.folder + ".pkg"));
}

std::string Assets::bonusGamePackagePath() {
    return "/packages/bonusgame.pkg" + versionQuery("packages/bonusgame.pkg");
}

std::string Assets::versionedPicturePath(const std::string& picture) {
    return fmt::format("{}/{}{}", PICTURES, picture, versionQuery("pictures/" + picture));
}

Response Assets::file(const std::string& path, const char* contentType) const {
    std::error_code unreachable;
    std::filesystem::path file = _folder / path;
    // With the error code, a path that cannot be examined counts as not found instead of throwing.
    if (!std::filesystem::is_regular_file(file, unreachable)) return Response::notFound();
    return {.contentType = contentType, .file = std::move(file)};
}

Response Assets::package(std::string_view name) const {
    return isPlainName(name) ? file(fmt::format("packages/{}.pkg", name), "application/zip") : Response::notFound();
}

// The id only selects a picture and does not become part of the path. A known friend's portrait
// number replaces the other names, whatever the size asked for: 7 gives "portrait_07.png", while
// an unknown id with large gives "portrait_default_large.png".
Response Assets::portrait(std::string_view id, bool large) const {
    std::string name = id.starts_with(PLAYER_ID_PREFIX) ? "player" : "default";
    if (large) name += "_large";
    if (const Friend* known = _world.findFriend(id)) name = fmt::format("{:02}", known->portrait);
    return file(fmt::format("pictures/portrait/portrait_{}.png", name), "image/png");
}

// Gives the hash of the file's content, or an empty string when it is missing or is no readable
// regular file. A ReadError passes through to the caller.
std::string AssetVersions::of(const std::filesystem::path& file, const Disk* disk) {
    struct stat seen {};
    if (stat(file.c_str(), &seen) != 0) return {};
    // Any difference here forces a new reading. The inode tells of a file replaced by another, and
    // the time of status change moves even when the modification time is set back.
    const std::array<std::int64_t, 7> status{static_cast<std::int64_t>(seen.st_dev),
                                             static_cast<std::int64_t>(seen.st_ino),
                                             seen.st_size,
                                             seen.st_mtim.tv_sec,
                                             seen.st_mtim.tv_nsec,
                                             seen.st_ctim.tv_sec,
                                             seen.st_ctim.tv_nsec};
    {
        // Held for the lookup only and taken again to store, so a slow reading does not block
        // other threads. Two of them may then hash the same file at once.
        const std::scoped_lock lock(_mutex);
        if (const auto kept = _versions.find(file);
            kept != _versions.end() && kept->second.settled && kept->second.status == status)
            return kept->second.hash;
    }
    // Read from here on, so that a change that lands during the reading leaves a time of change at least this late.
    timespec reading{};
    clock_gettime(CLOCK_REALTIME, &reading);
    std::optional<std::string> bytes;
    try {
        bytes = readFile(disk, file);
    } catch (const UnreadableFile&) {
        return {};
    }
    if (!bytes) return {};
    // The file system stamps times from a clock that moves on in ticks of up to 10 ms.
    constexpr std::int64_t TICK_NS = 10'000'000;
    const std::int64_t changed = seen.st_ctim.tv_sec * 1'000'000'000LL + seen.st_ctim.tv_nsec;
    const std::int64_t readAt = reading.tv_sec * 1'000'000'000LL + reading.tv_nsec;
    // Settled only if the change is more than a tick older than the reading. Changed at 1.000 s
    // and read at 1.005 s, the file could change again under the same stamp, so the next call
    // reads it again; read at 1.020 s, the hash can be reused.
    Version version{status, changed + TICK_NS < readAt, hashOf(*bytes)};
    const std::scoped_lock lock(_mutex);
    return (_versions[file] = std::move(version)).hash;
}

std::string Assets::versionQuery(const std::string& path) {
    std::error_code missing;
    // Made absolute so that the key in AssetVersions does not hang on the working folder.
    const std::filesystem::path file = std::filesystem::absolute(_folder / path, missing);
    if (missing) return {};
    const std::string hash = _versions.of(file, _disk);
    // Without a hash the path goes out with no version at all.
    return hash.empty() ? std::string() : "?v=" + hash.substr(0, VERSION_DIGITS);
}

} // namespace vevizir::server
