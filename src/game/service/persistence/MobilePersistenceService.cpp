/*
 * Keeps the login in the encrypted store and downloaded assets in the cache, both reached through
 * the current Storage. The is_guest flag tells which of two separately kept tokens the last login
 * used. Writes through writeKey, setAsideGuestAccessToken and saveAsset log a Failure and go on,
 * while those of a guest's login let it reach the caller. A guest token that the server refuses
 * moves from its own key to a list.
 */
#include "game/service/persistence/MobilePersistenceService.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/json/Json.h"
#include "engine/net/Url.h"
#include "engine/storage/Storage.h"

#include <algorithm>

namespace vevizir::inline service {

namespace {

constexpr auto IS_GUEST = "is_guest";
constexpr auto GUEST_ACCESS_TOKEN = "guest_access_token";
constexpr auto FB_ACCESS_TOKEN = "fb_access_token";
constexpr auto REFUSED_GUEST_ACCESS_TOKENS = "refused_guest_access_tokens"; // a JSON list, oldest first

// Without a value the key is removed.
void writeKey(std::string_view key, const std::optional<std::string>& value) {
    try {
        EncryptedStore& secrets = Storage::current().secrets;
        if (value) secrets.set(key, *value);
        else secrets.remove(key);
    } catch (const Failure& failure) {
        warn("\"{}\" cannot be written: {}", key, failure.what());
    }
}

} // namespace

void MobilePersistenceService::StoreGuestLogInData(bool isGuest, const std::optional<std::string>& accessToken) {
    require(accessToken, "the access token");
    if (!isGuest) {
        writeKey(IS_GUEST, "false");
        writeKey(FB_ACCESS_TOKEN, accessToken);
        return;
    }
    // A returning guest needs no room on the disk.
    EncryptedStore& secrets = Storage::current().secrets;
    // Both lines call set directly: writeKey would only log the Failure that has to stop a guest's
    // login.
    if (secrets.get(IS_GUEST) != "true") secrets.set(IS_GUEST, "true");
    if (secrets.get(GUEST_ACCESS_TOKEN) != accessToken) secrets.set(GUEST_ACCESS_TOKEN, *accessToken);
}

LogInData MobilePersistenceService::RetrieveGuestLogInData() {
    EncryptedStore& secrets = Storage::current().secrets;
    // A missing is_guest does not equal "true", so a first launch counts as no guest. Both tokens
    // are returned, whichever kind the flag names.
    LogInData stored{secrets.get(IS_GUEST) == "true", secrets.get(GUEST_ACCESS_TOKEN), secrets.get(FB_ACCESS_TOKEN)};
    stored.setAside = secrets.takeSetAside();
    return stored;
}

void MobilePersistenceService::RemoveGuestLoginData() {
    // Each key has a writeKey of its own, so one that cannot be removed does not keep the others.
    // The list of refused tokens stays.
    for (const char* key : {IS_GUEST, GUEST_ACCESS_TOKEN, FB_ACCESS_TOKEN}) writeKey(key, std::nullopt);
}

void MobilePersistenceService::removeFbAccessToken() {
    writeKey(FB_ACCESS_TOKEN, std::nullopt);
}

void MobilePersistenceService::setAsideGuestAccessToken() {
    try {
        EncryptedStore& secrets = Storage::current().secrets;
        const auto token = secrets.get(GUEST_ACCESS_TOKEN);
        if (!token) return;
        const auto textOf = [](const Json& entry) { return entry.text(); };
        std::vector<std::string> refused =
            Json::parse(secrets.get(REFUSED_GUEST_ACCESS_TOKENS).value_or("[]")).map(textOf);
        // The same token refused twice is listed once.
        if (std::ranges::find(refused, *token) == refused.end()) refused.push_back(*token);
        // The list is written before the key is removed: if this write fails, the token is still
        // under its old key and not lost.
        secrets.set(REFUSED_GUEST_ACCESS_TOKENS, Json::listOf(refused).dump());
        secrets.remove(GUEST_ACCESS_TOKEN);
    } catch (const Failure& failure) {
        warn("the refused guest's token cannot be set aside: {}", failure.what());
    }
}

std::string MobilePersistenceService::packageFileName(std::string_view address) {
    // A segment "pack.zip?v=3" becomes "pack.zip_v=3"; a picture's name keeps its question mark.
    return replaceFirst(url::lastSegment(address), "?", "_");
}

std::string MobilePersistenceService::pictureFileName(std::string_view address) {
    return url::lastSegment(address);
}

void MobilePersistenceService::saveAsset(std::string_view fileName, std::string_view bytes, std::string_view address) {
    // Both kinds of name are the address's last segment, then a separator and the query when there is one.
    const std::string segment = url::lastSegment(address);
    const std::string unversioned = segment.substr(0, segment.find('?'));
    // For the segment "a.png?v=2", the names "a.png", "a.png?v=1" and "a.png_v=1" are versions of
    // it, and "a.pngx" is not. An empty segment has no versions, since otherwise every name that
    // begins with a separator would match.
    const auto isVersion = [&](std::string_view name) {
        if (unversioned.empty() || !name.starts_with(unversioned)) return false;
        const std::string_view rest = name.substr(unversioned.size());
        return rest.empty() || rest.starts_with('?') || rest.starts_with('_');
    };
    try {
        trace("LOCAL ASSET SAVED: {}", Storage::current().cache.save(fileName, bytes, isVersion).string());
    } catch (const Failure& failure) {
        warn("an asset is not cached: {}", failure.what());
    }
}

std::optional<std::filesystem::path> MobilePersistenceService::getLocalAssetUrl(std::string_view fileName) {
    const auto file = Storage::current().cache.find(fileName);
    if (file) trace("LOCAL ASSET FOUND: {}", file->string());
    else trace("LOCAL ASSET NOT FOUND");
    return file;
}

void MobilePersistenceService::removeAsset(std::string_view fileName) {
    Storage::current().cache.remove(fileName);
}

} // namespace vevizir::inline service
