/*
 * Fuzzes the services that read the server's answers. An input is an endpoint's path, a line break
 * and the answer's body; the path picks a Reader, which knows how to make the service ask and
 * which answers must come before. For each input, run builds a new context, feeds the earlier
 * answers from a real journey, then the one under test, and turns any reported error into a
 * Failure. The loop, the HTTP client and the stage are shared by all runs of a target, so what a
 * run leaves in them is met by the next.
 */
#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/framework/Context.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Storage.h"
#include "fuzz/targets/Journey.h"
#include "fuzz/targets/JsonChange.h"
#include "game/bonusgame/results/BonusGameDataService.h"
#include "game/event/Events.h"
#include "game/lobby/selector/DestinationData.h"
#include "game/model/Models.h"
#include "game/service/Services.h"
#include "game/shop/currency/CurrencyPackages.h"
#include "game/shop/protocol/BuyService.h"
#include "game/shop/protocol/InventoryDataLoaderService.h"
#include "game/slot/load/GameDataServices.h"
#include "game/slot/spin/SpinDataLoaderService.h"
#include "game/social/strip/FriendsLeaderboardData.h"
#include "support/TemporaryFolder.h"

namespace vevizir::fuzz {
namespace {

using namespace shop;
using namespace slot;

// Makes a service, and has it ask. Every request gets the answer under test, so the addresses do not matter.
template <class Service, class Function, class... Arguments>
std::function<void(Context&)> call(Function function, Arguments... arguments) {
    // Holds copies of the arguments, since the closure stays in READERS and is called many times.
    // A member pointer carries no default arguments, so the table has to give a value for every
    // parameter. The service is held until settle returns, and so is alive while its answer is
    // handled.
    return [=](Context& context) {
        const auto service = context.injector.make<Service>();
        std::invoke(function, *service, arguments...);
        HttpClient::current().settle();
    };
}

// Taking the address without a signature works only while requestData has no overloads in the
// service.
template <class Service, class... Arguments>
std::function<void(Context&)> load(Arguments... arguments) {
    return call<Service>(&Service::requestData, arguments...);
}

template <class Service, class... Arguments>
std::function<void(Context&)> post(Arguments... arguments) {
    return call<Service>(&Service::postData, arguments...);
}

struct Reader {
    std::string path;
    std::function<void(Context&)> ask;
    // In the order in which they are fed. The lists of the readers named here are not followed, so
    // each list must be complete: buying souvenirs names the player and the destinations as well
    // as the souvenirs that depend on them. Each path must be in READERS and among the real
    // answers, as run looks up both without a check.
    std::vector<std::string> after = {}; // the answers that have filled the models on which it works
};

// These must stay above READERS, which copies them: the strings of one file are initialised in the
// order of their definition.
const std::string URL = "http://server/";
const std::string PLAYER = "/player/data";
const std::string DESTINATIONS = "/slot/destinations";
const std::string SOUVENIRS = "/shop/souvenirs";
const std::string BADGES = "/player/badges";

const Reader READERS[] = {
    {"/game/game_config.json", load<GameConfigDataLoaderService>(URL)},
    {"/login/social", load<UserAuthDataLoaderService>(URL)},
    {PLAYER, load<UserDataLoaderService>()},
    {"/player/next_level", load<LevelUpDataLoaderService>()},
    {"/player/gifts", load<UserGiftsDataLoaderService>(), {PLAYER}},
    {BADGES, load<BadgeInventoryDataLoaderService>(URL)},
    {DESTINATIONS, load<lobby::DestinationDataLoaderService>(URL)},
    {"/slot/data", load<SlotDataLoaderService>(1, nullptr)},
    {"/slot/reels", load<ReelDataLoaderService>(1, nullptr)},
    {"/slot/spin",
     load<SpinDataLoaderService>(1u, 1.0, NOT_A_NUMBER, NOT_A_NUMBER, ""),
     {PLAYER, "/slot/data", "/slot/reels"}},
    {"/slot/bonus_result",
     call<bonusgame::BonusGameDataService>(&bonusgame::BonusGameDataService::postResults, URL, "code", 1.0)},
    {"/shop/boosters", load<InventoryDataLoaderService>(URL, ShoppingType::GAME), {PLAYER}},
    {SOUVENIRS, load<InventoryDataLoaderService>(URL, ShoppingType::COLLECTION), {PLAYER, DESTINATIONS}},
    {"/shop/buy_souvenirs",
     call<BuyService>(&BuyService::buyItems, std::vector{101, 102}, 0.0, 1.0),
     {PLAYER, DESTINATIONS, SOUVENIRS}},
    {"/shop/packages", load<CurrencyPackagesDataLoaderService>(URL)},
    {"/shop/receipt_android", load<CoinAmountUpdateService>(1, device::Purchase{})},
    {"/friends/gifted", call<UserDataLoaderService>(&UserDataLoaderService::getGiftedFbUsers)},
    {"/friends/invited", call<UserDataLoaderService>(&UserDataLoaderService::getInvitedFbUsers)},
    {"/friends/send_gift",
     post<FreeGiftPostService>(Event(SocialEvent::FREE_GIFT_SENT, {key::fbRequestId = "1", key::recipientFbIds = {"1"},
                                                                   key::freeGiftType = "coins"}))},
    {"/friends/invite",
     post<InvitationsPostService>(Event(SocialEvent::INVITATIONS_SENT,
                                        {key::requestId = "1", key::userIds = "1", key::freeGiftType = "coins"}))},
    {"/friends/collect_gift", post<CollectFreeGiftPostService>(1, false)},
    {"/friends/accept_postcard", post<AcceptPostcardPostService>(1)},
    {"/friends/ranking", load<social::FriendsLeaderboardDataLoaderService>(URL)},
    {"/friends/top_players", load<LeaderboardDataLoaderService>(URL)},
};

// Needs the exact path, and gives null for one that no reader has. The pointer leads into the
// table and stays valid.
const Reader* readerOf(std::string_view path) {
    const Reader* reader = std::ranges::find(READERS, path, &Reader::path);
    return reader == std::end(READERS) ? nullptr : reader;
}

template <class... Models>
void mapModels(Injector& injector) {
    (injector.mapSingleton<Models>(), ...);
}

// Singletons, so that services made one after another in a context work on the same models: this
// is how the player's answer reaches a later spin.
void mapModelsAndParsers(Injector& injector) {
    mapModels<Settings, GameModel, UserModel, BalanceBook, DestinationModel, FriendModel, BadgeModel, LeaderboardModel,
              ShoppingModel, SlotModel, ReelModel, BonusGameModel, lobby::DestinationDataParser>(injector);
    injector.mapSingleton<IGameConfigDataParser, GameConfigDataParser>();
    injector.mapSingleton<IUserDataParser, UserDataParser>();
    injector.mapSingleton<IUserGiftsDataParser, UserGiftsDataParser>();
    injector.mapSingleton<ILevelUpDataParser, LevelUpDataParser>();
    injector.mapSingleton<IBadgeInventoryDataParser, BadgeInventoryDataParser>();
    injector.mapSingleton<ILeaderboardDataParser, LeaderboardDataParser>();
    injector.mapSingleton<ICoinAmountUpdateDataParser, CoinAmountUpdateDataParser>();
    injector.mapSingleton<ISlotDataParser, SlotDataParser>();
    injector.mapSingleton<IReelDataParser, ReelDataParser>();
    injector.mapSingleton<ISpinDataParser, SpinDataParser>();
    injector.mapSingleton<IInventoryDataParser, InventoryDataParser>();
    injector.mapSingleton<IPurchaseDataParser, PurchaseDataParser>();
    injector.mapSingleton<ICurrencyPackagesDataParser, CurrencyPackagesDataParser>();
    injector.mapSingleton<social::IFriendsLeaderboardDataParser, social::FriendsLeaderboardDataParser>();
}

// Hands one answer to the service that reads it, in a context of fresh models without screens.
class AnswerTarget final : public Target {
public:
    AnswerTarget() {
        // An error that reaches the loop does not come out of run by itself, so it is noted here
        // and raised at the end.
        _loop.onFailure = [this](const std::string& message) { _complaint = message; };
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> inputs;
        for (const auto& [path, body] : _answers) {
            // Leaves out the journey's answers that no service in the table reads.
            if (readerOf(path)) inputs.push_back(path + "\n" + body);
        }
        // What the journey does not bring.
        inputs.emplace_back("/friends/send_gift\n"
                            R"({"giftedFbUserIds": ["100001"], "badges": []})");
        inputs.emplace_back("/friends/accept_postcard\n"
                            R"({"coins": 10, "tokens": 1, "badges": []})");
        return inputs;
    }

    void run(const std::string& input) override {
        const std::string path = input.substr(0, input.find('\n'));
        const Reader* reader = readerOf(path);
        // A path changed into an unknown one counts as accepted, since nothing has read the
        // answer.
        if (!reader) return;

        const auto context = std::make_shared<Context>(_stage);
        mapModelsAndParsers(context->injector);
        context->injector.get<GameModel>()->appDomain = "server";
        context->injector.get<GameModel>()->authenticityToken = "token";
        context->moduleBus.on(ClientEvent::HTTP_REQUEST_ERROR, [this](const Event& e) { _complaint = e[key::error]; });

        // As in the game, the catalogue of badges is read before any answer that names some.
        if (path != BADGES) feed(*context, *readerOf(BADGES), _answers.find(BADGES)->second);
        // For a spin the whole order is badges, player, slot data, reels and then the spin itself.
        for (const std::string& earlier : reader->after)
            feed(*context, *readerOf(earlier), _answers.find(earlier)->second);
        // The body keeps its line break, which JSON takes as white space. Without a line break the
        // path is the whole input and the body is empty.
        feed(*context, *reader, input.substr(path.size()));
        context->shutdown();
        // Lets work that was put off to the loop run after the shutdown, while the context still
        // exists, so that its errors are noted before the check below.
        _loop.advanceTo(_loop.now() + 1min);
        // The last complaint wins, even one about an earlier answer. The exchange clears it, or
        // the next input would be refused for it too.
        if (_complaint) fail("{}", *std::exchange(_complaint, std::nullopt));
    }

    bool mutate(std::string& input, Chance& chance) override {
        // In "/slot/data\n{}" the break is at 10 and the body starts at 11. Without a break, npos
        // + 1 wraps round to 0 and the whole input is tried as JSON.
        const std::size_t start = input.find('\n') + 1;
        std::string body = input.substr(start);
        // Works on a copy, so that a refusal leaves the input as it was for the fuzzer's own
        // change of bytes.
        if (!changeJson(body, chance)) return false;
        input.replace(start, input.npos, body);
        return true;
    }

private:
    void feed(Context& context, const Reader& reader, const std::string& body) {
        // Set before asking, and replaced for each answer. It holds its own copy of the body and
        // gives it to every request the service makes.
        _http.intercept = [body](const HttpRequest&) { return HttpAnswer{body}; };
        reader.ask(context);
    }

    const Answers& _answers = realAnswers(); // first: that game has ended before this loop is made
    TemporaryFolder _dataFolder;
    Loop _loop;
    Disk _disk;
    // Comes after the folder and the disk that it is given, and so is destroyed before them.
    Storage _storage{_dataFolder.path(), _disk};
    HttpClient _http;
    Stage _stage;
    std::optional<std::string> _complaint;
};

} // namespace

std::unique_ptr<Target> answerTarget() {
    return std::make_unique<AnswerTarget>();
}

} // namespace vevizir::fuzz
