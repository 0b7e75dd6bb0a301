#pragma once

#include <string>
#include <string_view>

namespace vevizir::inline model {

// Says where the social network keeps a person's picture.
struct ProfileImageFetcher {
    // A setting: the network's address without a closing slash, such as "http://127.0.0.1:8080/social".
    static inline std::string baseUrl;

    // `size` is "large" or empty. Without an id the address is that of "null", who has a silhouette.
    static std::string GetImageUrl(std::string_view fbId, std::string_view size = {}) {
        std::string url = baseUrl + "/" + std::string(fbId.empty() ? "null" : fbId) + "/picture";
        if (!size.empty()) url.append("?type=").append(size);
        return url;
    }
};

} // namespace vevizir::inline model
