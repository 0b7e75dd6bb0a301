#include "server/http/Assets.h"

#include "server/base/Files.h"
#include "server/base/Secrets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace vevizir::server {
namespace {

constexpr std::size_t VERSION_DIGITS = 12;

constexpr const char* OFFER_PAGE = R"(<h1>Travel offers</h1>
<p>This page comes from the local game server. Nothing here is real advertising.</p>
<a href="market://details?id=local.vevizir.packing">Pack &amp; Go: the suitcase puzzle</a>
<a href="market://details?id=local.vevizir.postcards">Postcard Studio: greetings from anywhere</a>
<a href="market://details?id=local.vevizir.phrases">Pocket Phrases: say it in six languages</a>
<a href="closeappnext://close">No, thank you</a>
)";

std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
        return std::nullopt;
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

// Without a dot in it, a name cannot climb out of the folder that it is appended to.
bool isPlainName(std::string_view name) {
    return std::ranges::all_of(name,
                               [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; });
}

// A file's version is the hash of its bytes, which reads the whole file. Kept for the process, by the file's place and
// time of change, since every game that is made (each run of the tests and the fuzzer makes its own) would otherwise
// read every package again.
struct Version {
    std::filesystem::file_time_type written;
    std::string query;
};
std::mutex versionsLock;
std::map<std::filesystem::path, Version> versions;

} // namespace

Response Assets::serve(const Request& request) const {
    const std::string& path = request.path;
    if (request.method == "POST") return Response::notFound();
    if (path == "/html5Bar/mobile.html") return {.contentType = "text/html; charset=utf-8", .body = OFFER_PAGE};

    // The client puts its platform into the names of packages.
    if (const auto name = between(path, "/packages/", "_assets_mobile_android.pkg")) return package(*name);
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
    if (!std::filesystem::is_regular_file(file, unreachable)) return Response::notFound();
    return {.contentType = contentType, .file = std::move(file)};
}

Response Assets::package(std::string_view name) const {
    return isPlainName(name) ? file(fmt::format("packages/{}.pkg", name), "application/zip") : Response::notFound();
}

Response Assets::portrait(std::string_view id, bool large) const {
    std::string name = id.starts_with(PLAYER_ID_PREFIX) ? "player" : "default";
    if (large) name += "_large";
    if (const Friend* known = _world.findFriend(id)) name = fmt::format("{:02}", known->portrait);
    return file(fmt::format("pictures/portrait/portrait_{}.png", name), "image/png");
}

std::string Assets::versionQuery(const std::string& path) {
    std::error_code missing;
    const std::filesystem::path file = std::filesystem::absolute(_folder / path, missing);
    const auto written = std::filesystem::last_write_time(file, missing);
    if (missing) return {};

    const std::scoped_lock lock(versionsLock);
    Version& version = versions[file];
    if (version.query.empty() || version.written != written)
        version = {written, "?v=" + hashOf(readFile(file).value_or("")).substr(0, VERSION_DIGITS)};
    return version.query;
}

} // namespace vevizir::server
