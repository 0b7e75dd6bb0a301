#include "device/Analytics.h"

#include "device/StandIn.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <ctime>

namespace vevizir::device {
namespace {

// In bytes. The line that would take the file past this first makes it the older file, over the one before: the two
// take at most twice as much.
constexpr std::uintmax_t LARGEST_FILE = 1 << 20;
// In bytes, as web-analytics services bound a label. A longer one is cut, at the start of a character.
constexpr std::size_t LONGEST_LABEL = 500;

std::string cut(const std::string& text, std::size_t longest) {
    if (text.size() <= longest) return text;
    std::size_t end = longest;
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    while (end > 0 && continues(text[end])) --end;
    return text.substr(0, end);
}

} // namespace

void LocalAnalytics::start(const std::string& account) {
    recordCall("analytics start {}", account);
    _account = account;
    makeFolders(_disk, _file.parent_path()); // a tracker's troubles are nobody's concern
}

bool LocalAnalytics::trackEvent(const std::string& category, const std::string& action,
                                const std::optional<std::string>& label, std::optional<double> value) {
    recordCall("analytics event {} {}{}", category, action, label ? " " + *label : "");
    Json::Members entry = {{"category", category}, {"action", action}};
    if (label) entry.emplace_back("label", cut(*label, LONGEST_LABEL));
    if (value) entry.emplace_back("value", *value);
    return append(std::move(entry));
}

void LocalAnalytics::trackPage(const std::string& page) {
    recordCall("analytics page {}", page);
    append({{"page", page}});
}

bool LocalAnalytics::append(Json::Members entry) {
    if (!_account || _unusable) return false;
    entry.insert(entry.begin(), {{"time", std::time(nullptr)}, {"account", *_account}});
    const std::string line = Json::object(std::move(entry)).dump() + "\n";
    if (!_size) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(_file, missing);
        _size = missing ? 0 : size;
    }
    // An event that would pass the bound is dropped, rather than the bound, when the file cannot be set aside.
    if (*_size > 0 && *_size + line.size() > LARGEST_FILE) {
        if (_disk.rename(_file.c_str(), (_file.string() + ".old").c_str()) != 0) return false;
        _size = 0;
    }
    try {
        if (!appendToFile(_disk, _file, line)) {
            warn("{} is not a regular file: the analytics events are not kept", _file.string());
            _unusable = true;
            return false;
        }
        *_size += line.size();
        return true;
    } catch (const Failure&) {
        _size.reset(); // a part of the line may be there
        return false;
    }
}

} // namespace vevizir::device
