/*
 * Turns a folder of JSON files into a World, and keeps the last one built for as long as the
 * folder's contents stay the same. WorldReader goes from the rules to the levels to the
 * destinations, because later files refer to boosters, pay lines, bets and levels read earlier. It
 * remembers the file opened last, so a file's data has to be checked before the next is opened.
 * WorldCache digests the folder on each read and loads it anew when the place or the digest
 * differs, or when no digest can be had.
 */
#include "server/base/Files.h"
#include "server/base/Json.h"
#include "server/world/World.h"
#include "server/world/WorldCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include <sodium.h>

namespace vevizir::server {

// The position of the name in FEAT_NAMES becomes the enum's value, so the two must keep the same
// order.
void from_json(const Json& json, Feat& feat) {
    const auto found = std::ranges::find(FEAT_NAMES, json.get<std::string>());
    require(found != FEAT_NAMES.end(), "{} is no feat", json.dump());
    feat = static_cast<Feat>(found - FEAT_NAMES.begin());
}

// The writer that the macro generates for Badge uses this; by default the JSON library would write
// the enum as a number.
void to_json(Json& json, Feat feat) {
    json = nameOf(feat);
}

// In the types defined with the plain macro a missing key throws; with WITH_DEFAULT it takes the
// value of a default-made object. Level's minXp and index are left out here, because readLevels
// fills them in.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoosterType, type, name, label, winFactor, freeSpins, tokensPerUse)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Level, maxXp, maxBet, defaultBet, bonus, dailyBonus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Programme, status, requiredMiles, requiredDays, dailyBonusFactor,
                                   souvenirDiscountPercent, packageMultiplier)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Badge, id, picture, title, description, feat, level, quota)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Package, id, title, description, currency, price, amount, free, saleArt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Shop, packages, dailySales, welcomeSale, levelUpSale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reward, id, title, coins, tokens, miles, fromLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Economy, startCoins, startTokens, betAmounts, dayMultipliers, pageLikedMultiplier,
                                   giftCoins, giftBooster, promotions, sharingReward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Friend, id, name, installed, portrait, xp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BonusLevel, symbols, picks, blanks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BonusCheck, wdFactor, wdOffset, xwFactor, xwOffset, tw, p)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BonusRules, levels, check)

namespace {

// A souvenir's id is its destination's id times this, plus its number.
constexpr int ITEM_IDS_PER_DESTINATION = 100;

// Rows are counted from 1 in the file and from 0 in memory: "12321" becomes 0, 1, 2, 1, 0. The
// length is tested first, since the transform writes to rows without a bound of its own.
Payline readPayline(const std::string& pattern) {
    require(pattern.size() == REEL_COUNT && pattern.find_first_not_of("123") == std::string::npos,
            "\"{}\" is not five digits from 1 to 3", pattern);
    Payline rows{};
    std::ranges::transform(pattern, rows.begin(), [](char digit) { return digit - '1'; });
    return rows;
}

std::vector<Symbol> readStrip(const std::string& names) {
    std::vector<Symbol> strip;
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        const auto found = std::ranges::find(SYMBOL_NAMES, name);
        require(found != SYMBOL_NAMES.end(), "\"{}\" is no symbol", name);
        // Symbols count from 1, so the first of SYMBOL_NAMES becomes 1, and a name is found again
        // at symbol - 1.
        strip.push_back(static_cast<Symbol>(found - SYMBOL_NAMES.begin()) + 1);
    }
    return strip;
}

// Builds the world file by file, so that a fault is reported with the name of the file that holds it.
class WorldReader {
public:
    WorldReader(std::filesystem::path folder, const Disk* disk) : _folder(std::move(folder)), _disk(disk) {}

    // Callable on a temporary or a moved reader, because it moves the world out and leaves the
    // reader spent.
    World read() && {
        try {
            readRules();
            readLevels();
            readDestinations();
        } catch (const ReadError&) {
            throw; // which names the file
        } catch (const UnreadableFile&) {
            // Rethrown as it is, so that a caller can still tell it by its type from a fault in
            // the data.
            throw;
        } catch (const std::exception& fault) {
            // Broken rules, JSON that does not parse and missing keys all end here, and get the
            // name of the file opened last put in front.
            throw std::runtime_error(fmt::format("{}: {}", _file.string(), fault.what()));
        }
        return std::move(_world);
    }

private:
    Json open(const std::string& name) {
        // Set before the read, so that a file that cannot be read is named too.
        _file = _folder / name;
        const auto text = readFile(_disk, _file);
        require(text.has_value(), "cannot be read");
        return Json::parse(*text);
    }

    void readRules() {
        for (const Json& pattern : open("paylines.json")) _paylines.push_back(readPayline(pattern));
        // Must come before the economy, whose gift booster is looked up among these.
        open("boosters.json").get_to(_boosters);

        // get_to returns the object it filled, so the check sees the data as stored in the world.
        checkEconomy(open("economy.json").get_to(_world.economy));
        _world.items.push_back({.id = World::GIFT_ITEM_ID,
                                .souvenir = "Free Spins Gift",
                                .booster = boosterOfType(_world.economy.giftBooster)});

        checkProgrammes(open("programmes.json").get_to(_world.programmes));
        checkShop(open("shop.json").get_to(_world.shop));
        checkBonusGame(open("bonusgame.json").get_to(_world.bonusGame));
        open("badges.json").get_to(_world.badges);

        const Json social = open("friends.json");
        social.at("playerName").get_to(_world.socialPlayerName);
        social.at("friends").get_to(_world.friends);
    }

    void readLevels() {
        for (const Json& row : open("levels.json")) {
            Level level = row.get<Level>();
            row.at("level").get_to(level.index);
            // With two levels stored, the next row must be level 3; a gap, a repeat or a wrong
            // order is refused.
            require(level.index == std::ssize(_world.levels) + 1, "levels must count up from 1");
            // A level starts where the last one ended: with maxXp 100 and then 250, the second
            // runs from 100 to 250.
            if (!_world.levels.empty()) level.minXp = _world.levels.back().maxXp;
            _world.levels.push_back(level);
        }
        checkLevels(_world);
    }

    void readDestinations() {
        for (const Json& row : open("destinations.json")) {
            // The id is the row's place in the file, so moving a row changes the ids of
            // destinations and of their souvenirs.
            _world.destinations.push_back({.id = static_cast<int>(_world.destinations.size()) + 1,
                                           .folder = row.at("folder"),
                                           .name = row.at("name"),
                                           .buttonClass = row.at("buttonClass"),
                                           .comingSoon = row.value("comingSoon", false),
                                           .newRelease = row.value("newRelease", false)});
        }
        require(!_world.destinations.empty() && !_world.destinations.front().comingSoon,
                "the first destination must be playable");
        // A second pass, because opening a destination's own file changes _file, and a fault in a
        // later row of destinations.json would then be blamed on the wrong file. Those coming soon
        // need no file of their own.
        for (Destination& destination : _world.destinations) {
            if (!destination.comingSoon) readPlayable(destination);
        }
    }

    void readPlayable(Destination& destination) {
        const Json json = open("destinations/" + destination.folder + ".json");
        json.at("requiredLevel").get_to(destination.requiredLevel);
        json.at("welcomeCoins").get_to(destination.welcomeCoins);
        json.at("welcomeTokens").get_to(destination.welcomeTokens);
        json.at("starsPrize").get_to(destination.starsPrize);
        json.at("bonusGameType").get_to(destination.bonusGameType);
        destination.machine = readMachine(json);
        readCollection(json.at("collection"), destination);
        checkDestination(_world, destination);
    }

    Machine readMachine(const Json& json) const {
        Machine machine;
        const int lines = json.at("lines");
        // The upper bound keeps the copy below within _paylines; with lines at 3, the first three
        // patterns are used.
        require(lines >= 1 && lines <= std::ssize(_paylines), "lines must be from 1 to the number of pay lines");
        machine.paylines.assign(_paylines.begin(), _paylines.begin() + lines);

        // The transform writes one strip per entry into a place of fixed size, so the count must
        // be right beforehand.
        require(json.at("strips").size() == REEL_COUNT, "there must be five strips");
        std::ranges::transform(json.at("strips"), machine.strips.begin(), readStrip);
        // Pays are stored from 0 in the order of SYMBOL_NAMES, one below the symbol's number on a
        // strip. A symbol without an entry throws.
        for (std::size_t symbol = 0; symbol < SYMBOL_COUNT; ++symbol)
            json.at("pays").at(std::string(SYMBOL_NAMES[symbol])).get_to(machine.pays[symbol]);
        return machine;
    }

    void readCollection(const Json& json, Destination& destination) {
        json.at("coins").get_to(destination.collectionCoins);
        std::map<std::string, int> itemOfBooster;
        int number = 0;
        for (const Json& row : json.at("souvenirs")) {
            ++number;
            // Souvenir 2 of destination 3 gets id 302. Ids stay apart up to 100 souvenirs a
            // destination: a 101st of destination 1 would be 201, the first of destination 2.
            const Item item{.id = destination.id * ITEM_IDS_PER_DESTINATION + number,
                            .destination = destination.id,
                            .number = number,
                            .souvenir = row.at("name"),
                            .booster = boosterOfType(row.at("booster")),
                            .tokens = row.at("tokens")};
            require(item.tokens > 0, "{} has no price", item.souvenir);
            // When two souvenirs carry the same booster type, the later one stands for it as the
            // prize.
            itemOfBooster[item.booster.type] = item.id;
            _world.items.push_back(item);
        }
        for (const std::string type : json.at("boosters")) {
            // Tested before the lookup below, since operator[] would add an unknown type with item
            // id 0.
            require(itemOfBooster.contains(type), "no souvenir has the prize booster {}", type);
            destination.collectionBoosters.push_back(itemOfBooster[type]);
        }
    }

    // The reference points into _boosters, and holds because that list is not changed after
    // readRules has filled it.
    const BoosterType& boosterOfType(const std::string& type) const {
        const auto found = std::ranges::find(_boosters, type, &BoosterType::type);
        require(found != _boosters.end(), "\"{}\" is no booster type", type);
        return *found;
    }

    std::filesystem::path _folder;
    const Disk* _disk;
    std::filesystem::path _file;
    std::vector<Payline> _paylines;
    std::vector<BoosterType> _boosters;
    World _world;
};

} // namespace

World World::load(const std::filesystem::path& folder, const Disk* disk) {
    return WorldReader(folder, disk).read();
}

namespace {

// A digest of the names and bytes of every file of the folder, or nothing when one of them is no regular file or
// vanishes while they are read. Throws a ReadError when the system fails to read one.
std::optional<std::string> digestOfFolder(const std::filesystem::path& place, const Disk* disk) {
    if (sodium_init() < 0) return std::nullopt;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(place, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path());
        // Looked at straight away, because the increment that follows would overwrite the error.
        if (error) return std::nullopt;
    }
    if (error) return std::nullopt;
    // The system lists a folder in no set order; sorted, the same files give the same digest.
    std::ranges::sort(files);

    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    // Without the sizes, a name "ab" with bytes "c" would feed the same stream as "a" with "bc".
    const auto add = [&](std::string_view bytes) {
        const std::uint64_t size = bytes.size(); // so that no two lists of files digest alike
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    for (const auto& file : files) {
        std::optional<std::string> bytes;
        try {
            bytes = readFile(disk, file);
        } catch (const UnreadableFile&) {
            return std::nullopt;
        }
        if (!bytes) return std::nullopt;
        add(file.native());
        add(*bytes);
    }
    std::string digest(crypto_generichash_BYTES, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(digest.data()), digest.size());
    return digest;
}

} // namespace

std::shared_ptr<const World> WorldCache::read(const std::filesystem::path& folder, const Disk* disk) {
    const std::filesystem::path place = std::filesystem::absolute(folder);
    // Held through the digest and the load, so callers that come together wait and then share one
    // world.
    const std::scoped_lock lock(_mutex);
    // Taken before the load: if a file changes in between, the stored digest is of the older
    // bytes, and the next read loads again.
    const std::optional<std::string> digest = digestOfFolder(place, disk);
    if (!_world || !digest || place != _place || *digest != _digest) {
        // If the load throws, the former world, place and digest stay as they were. Holders of the
        // former world keep it alive through their own pointers after it is replaced.
        _world = std::make_shared<const World>(World::load(place, disk));
        _place = place;
        _digest = digest.value_or("");
    }
    return _world;
}

} // namespace vevizir::server
