#pragma once

#include "drive/Player.h"
#include "engine/framework/Context.h"
#include "game/event/Events.h"

namespace vevizir::gallery {

// A new player who takes numbered screenshots of one topic.
class Photographer : public drive::Player {
public:
    Photographer(std::filesystem::path folder, std::string topic, double scale)
        : Player({.seed = 1, .scale = scale}, FIXED_DATE), _folder(std::move(folder)), _topic(std::move(topic)) {}

    void take(std::string_view name, Millis after = {});

    // Into the lobby as a friend-owning player with that level and balance, past every greeting.
    void arrive(int level, double coins = 250'000);
    // Of the pop-up that the event opens, which is then removed without a word.
    void takePopUp(std::string_view name, const BusPort& bus, const Event& event, Millis after = 3s);
    // The same for one that no event opens.
    void takePopUp(std::string_view name, const std::shared_ptr<DisplayObject>& popUp, Millis after);
    // Of each pop-up that comes by itself, closing one after the other.
    void takeEachPopUp();
    // Closes whatever comes before that pop-up.
    void pressOnTo(std::string_view popUp);
    // Until the reels have stopped on that outcome.
    void spin(server::Outcome outcome);

private:
    std::filesystem::path _folder;
    std::string _topic;
    int _count = 0;
};

struct Topic {
    std::string_view name;
    void (*play)(Photographer&);
};

std::span<const Topic> topics();

} // namespace vevizir::gallery
