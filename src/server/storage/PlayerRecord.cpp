#include "server/storage/PlayerRecord.h"

#include "server/base/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vevizir::server {

// Writes and reads the members as JSON, and lets the record's own reader visit them.
#define STORED(Type, ...)                                                                                              \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                                 \
    void forEachMember(Type& value, const auto& each) {                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VISIT, __VA_ARGS__))                                                  \
    }
#define VISIT(member) each(#member, value.member);

STORED(Bet, lines, perLine)
STORED(Stars, bigWin, megaWin, fiveInARow, scatter, bonusGame)
STORED(FreeSpinSeries, left, played, won, bet)
STORED(Stay, stars, freeSpins)
STORED(OwnedBooster, id, itemId, receivedAt, usedAt, collected)
STORED(FreeGift, id, sender, sentAt, coins, boosterId)
STORED(OpenBonusGame, codeHash, betPerLine, mostPoints, starsPrize)
STORED(FrequentFlyer, programme, periodStart, miles)
STORED(SocialDay, day, gifted, invited)
STORED(Reward, id, title, coins, tokens, miles, fromLevel)
STORED(Player, guest, joinedAt, firstTimer, coins, tokens, xp, flyer, destination, stays, bonusGame, lastBigWin,
       lastBigWinAt, boosters, gifts, social, feats, viewedBadges, lastBonusDay, daysInARow, paidPromotions,
       waitingRewards, lastSharedLevel, pageLiked, newDestinationViewed, socialFlags)

namespace {

// A number of things, a time or an id; a flag is read as it is.
template <class Number>
concept Whole = std::integral<Number> && !std::same_as<Number, bool>;

// A record is read as the JSON conversions would read it, except that a number which its member cannot hold is refused
// with std::out_of_range, as a malformed record is refused, where a conversion would wrap it (or do worse, for a
// fraction). A member that an older record lacks keeps its default.
template <class Value>
void read(const Json& json, Value& value);
template <Whole Number>
void read(const Json& json, Number& number);
void read(const Json& json, Amount& amount);
template <class Element>
void read(const Json& json, std::vector<Element>& elements);
template <class Element>
void read(const Json& json, std::set<Element>& elements);
template <class Key, class Value>
void read(const Json& json, std::map<Key, Value>& entries);

template <class Value>
void read(const Json& json, Value& value) {
    if constexpr (requires { forEachMember(value, 0); }) {
        const auto& members = json.get_ref<const Json::object_t&>();
        forEachMember(value, [&](const char* name, auto& member) {
            const auto found = members.find(name);
            if (found == members.end()) return;
            try {
                read(found->second, member);
            } catch (const std::out_of_range& fault) {
                throw std::out_of_range(fmt::format("{}: {}", name, fault.what()));
            }
        });
    } else {
        json.get_to(value);
    }
}

template <Whole Number>
void read(const Json& json, Number& number) {
    using Limits = std::numeric_limits<Number>;
    bool within = true;
    if (json.is_number_unsigned()) within = std::in_range<Number>(json.get<std::uint64_t>());
    else if (json.is_number_integer()) within = std::in_range<Number>(json.get<std::int64_t>());
    else if (json.is_number_float()) {
        // Both bounds are powers of two, which a double holds exactly; the fraction is cut as the conversion cuts it.
        const double value = json.get<double>();
        within = value > static_cast<double>(Limits::min()) - 1 && value < std::ldexp(1.0, Limits::digits);
    }
    if (!within) throw std::out_of_range(fmt::format("{} is out of range", json.dump()));
    json.get_to(number);
}

void read(const Json& json, Amount& amount) {
    amount = Amount::of(json.get<double>());
}

template <class Element>
void read(const Json& json, std::vector<Element>& elements) {
    for (const Json& element : json.get_ref<const Json::array_t&>()) read(element, elements.emplace_back());
}

template <class Element>
void read(const Json& json, std::set<Element>& elements) {
    for (const Json& element : json.get_ref<const Json::array_t&>()) {
        Element value{};
        read(element, value);
        elements.insert(std::move(value));
    }
}

// Written as an object when the keys are texts, and as a list of pairs otherwise.
template <class Key, class Value>
void read(const Json& json, std::map<Key, Value>& entries) {
    if constexpr (std::is_same_v<Key, std::string>) {
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) read(value, entries[key]);
    } else {
        for (const Json& entry : json.get_ref<const Json::array_t&>()) {
            Key key{};
            read(entry.at(0), key);
            read(entry.at(1), entries[key]);
        }
    }
}

} // namespace

std::string toRecord(const Player& player) {
    return toText(player);
}

Player fromRecord(int id, const std::string& record) {
    Player player;
    read(Json::parse(record), player);
    player.id = id;
    return player;
}

} // namespace vevizir::server
