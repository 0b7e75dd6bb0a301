#pragma once

#include "engine/json/Json.h"

namespace vevizir::device {

// Calls a function of the web page that hosts the game.
class IPageBridge {
public:
    virtual ~IPageBridge() = default;

    // Where an answer is wanted, the last argument names the function that the page is to call back.
    virtual void call(const std::string& function, const Json::List& arguments = {}) = 0;
};

// No page hosts a desktop game: it takes the calls and never answers.
class LocalPageBridge final : public IPageBridge {
public:
    void call(const std::string& function, const Json::List& arguments = {}) override;
};

} // namespace vevizir::device
