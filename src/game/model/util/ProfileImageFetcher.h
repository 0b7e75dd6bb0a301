#pragma once

#include "engine/core/Current.h"
#include "engine/net/Url.h"

#include <string>
#include <string_view>

namespace vevizir::inline model {

// Says where the social network keeps a person's picture. The game makes one for its life, from its server's address.
class ProfileImageFetcher final : public Current<ProfileImageFetcher> {
public:
    // The network's address without a closing slash, such as "http://127.0.0.1:8080/social".
    explicit ProfileImageFetcher(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

    // `size` is "large" or empty. Without an id the address is that of "null", who has a silhouette.
    static std::string GetImageUrl(std::string_view fbId, std::string_view size = {}) {
        // The id may be another player's, and must not be able to name anything but a picture.
        std::string address = current()._baseUrl + "/" + url::encode(fbId.empty() ? "null" : fbId) + "/picture";
        if (!size.empty()) address.append("?type=").append(size);
        return address;
    }

private:
    const std::string _baseUrl;
};

} // namespace vevizir::inline model
