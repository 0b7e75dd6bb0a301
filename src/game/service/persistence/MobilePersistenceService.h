#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vevizir::inline service {

// The last successful login, as the device remembers it.
struct LogInData {
    bool isGuest = false;
    std::optional<std::string> guestAccessToken;
    std::optional<std::string> fbAccessToken;
    // The saved login could not be read, and its files have been set aside in the data folder.
    bool setAside = false;
};

// What the game keeps on the device between runs: the login, encrypted, and downloaded assets, within the cache's
// bound. A disk that refuses a write is logged and stops nothing but a guest's login.
class MobilePersistenceService {
public:
    // Leaves the token of the other kind of login as it is. Fails, before anything is written, without a token.
    // Fails too when a guest's token cannot be kept: whatever that guest won or bought would be gone at the next
    // launch.
    static void StoreGuestLogInData(bool isGuest, const std::optional<std::string>& accessToken);
    static LogInData RetrieveGuestLogInData();
    static void RemoveGuestLoginData();
    static void removeFbAccessToken();
    // Moves the guest's token to where no login looks for it, so that the next guest login makes a new guest. It is
    // kept: a server that no longer knows the guest may be given its database back.
    static void setAsideGuestAccessToken();

    // The names under which a package and a picture of that address are cached.
    static std::string packageFileName(std::string_view address);
    static std::string pictureFileName(std::string_view address);

    // A name that could reach outside the cache is never saved or found. A saved asset replaces the files of its
    // other versions, whose addresses differ from `address` in their query alone.
    static void saveAsset(std::string_view fileName, std::string_view bytes, std::string_view address);
    static std::optional<std::filesystem::path> getLocalAssetUrl(std::string_view fileName);
    static void removeAsset(std::string_view fileName);
};

} // namespace vevizir::inline service
