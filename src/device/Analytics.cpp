#include "device/Analytics.h"

#include "device/StandIn.h"
#include "engine/core/Failure.h"
#include "engine/storage/Files.h"

#include <ctime>

namespace vevizir::device {
namespace {

// A file beyond this size is set aside at the next start, over the one that was set aside before.
constexpr std::uintmax_t LARGEST_FILE = 1 << 20;

} // namespace

void LocalAnalytics::start(const std::string& account) {
    recordCall("analytics start {}", account);
    _account = account;

    // A tracker's troubles are nobody's concern.
    makeFolders(_disk, _file.parent_path());
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (!error && size > LARGEST_FILE) _disk.rename(_file.c_str(), (_file.string() + ".old").c_str());
}

bool LocalAnalytics::trackEvent(const std::string& category, const std::string& action,
                                const std::optional<std::string>& label, std::optional<double> value) {
    recordCall("analytics event {} {}{}", category, action, label ? " " + *label : "");
    Json::Members entry = {{"category", category}, {"action", action}};
    if (label) entry.emplace_back("label", *label);
    if (value) entry.emplace_back("value", *value);
    return append(std::move(entry));
}

void LocalAnalytics::trackPage(const std::string& page) {
    recordCall("analytics page {}", page);
    append({{"page", page}});
}

bool LocalAnalytics::append(Json::Members entry) {
    if (!_account) return false;
    entry.insert(entry.begin(), {{"time", std::time(nullptr)}, {"account", *_account}});
    try {
        appendToFile(_disk, _file, Json::object(std::move(entry)).dump() + "\n");
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace vevizir::device
