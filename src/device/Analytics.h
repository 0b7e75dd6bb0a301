#pragma once

#include "engine/json/Json.h"
#include "engine/storage/Disk.h"

#include <filesystem>

namespace vevizir::device {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Makes a new tracker for the account. Until then nothing is accepted.
    virtual void start(const std::string& account) = 0;
    // Whether the event was accepted.
    virtual bool trackEvent(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label = {}, std::optional<double> value = {}) = 0;
    virtual void trackPage(const std::string& page) = 0;
};

// Writes one JSON object a line into a file, which is set aside as an older one once it is large. Nothing leaves the
// machine. A file that is no regular file, such as a pipe, is left as it is, and nothing is kept.
class LocalAnalytics final : public IAnalytics {
public:
    // Changes the file through `disk`, which outlives it.
    LocalAnalytics(std::filesystem::path file, Disk& disk) : _disk(disk), _file(std::move(file)) {}

    void start(const std::string& account) override;
    bool trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label = {}, std::optional<double> value = {}) override;
    void trackPage(const std::string& page) override;

private:
    bool append(Json::Members entry);

    Disk& _disk;
    std::filesystem::path _file;
    std::optional<std::string> _account;
    // Of the file, in bytes, once read.
    std::optional<std::uintmax_t> _size;
    // Once the file is found to be no regular file, which is left as it is.
    bool _unusable = false;
};

} // namespace vevizir::device
