#include "app/Game.h"

#include "engine/package/Package.h"
#include "game/shell/Client.h"
#include "server/http/Assets.h"
#include "server/world/World.h"

#include <malloc.h>
#include <random>
#include <unistd.h>

namespace vevizir::app {
namespace {

FileLock holdDataFolder(Disk& disk, const std::filesystem::path& folder) {
    prepareDataFolder(disk, folder);
    FileLock lock(disk, folder / "game.lock");
    if (!lock.held()) {
        fail("the data folder {} is in use by another copy of the game. Close that one first, or give this one a "
             "folder of its own with --data-dir.",
             folder.string());
    }
    return lock;
}

// A saved login, the game's or the social account's, that the system fails to read is left as it is, for the next
// start.
[[noreturn]] void failToReadSavedLoginJustNow(const ReadError& failure) {
    fail(
        "the saved login cannot be read just now: {}. Nothing has been changed: start the game again once the disk can "
        "be read.",
        failure.what());
}

// The social network's stand-in reads its account as it is made.
device::DesktopDevice makeDevice(const device::DesktopSettings& settings, const Disks& disks) {
    try {
        return device::DesktopDevice(settings, disks.game, disks.store);
    } catch (const ReadError& failure) {
        failToReadSavedLoginJustNow(failure);
    }
}

// Before the window: a saved login that can be neither read nor set aside would fail every login, and only the player
// can move it.
void openSavedLogin(EncryptedStore& secrets, const std::filesystem::path& folder) {
    try {
        secrets.open();
    } catch (const ReadError& failure) {
        failToReadSavedLoginJustNow(failure);
    } catch (const Failure& failure) {
        fail("the saved login cannot be read: {}. Move those files out of the data folder {} and start the game "
             "again to log in anew, or give the game another folder with --data-dir.",
             failure.what(), folder.string());
    }
}

std::unique_ptr<server::LocalServer> startServer(const Options& options, const server::Disk& disk, const Shared& shared,
                                                 server::ServerOptions serverOptions) {
    if (!options.settings.clientConfigURL.empty() || !options.settings.CONFIG_DATA_URL.empty()) return nullptr;
    // With a heap of its own, each of the server's threads would hold on to the last package that it served.
    mallopt(M_ARENA_MAX, 1);
    serverOptions.dataFolder = options.dataFolder;
    serverOptions.shareFolder = shareFolder();
    serverOptions.seed = options.seed;
    serverOptions.disk = &disk;
    serverOptions.worlds = shared.worlds;
    serverOptions.assetVersions = shared.assetVersions;
    return std::make_unique<server::LocalServer>(std::move(serverOptions));
}

// The game asks for its start-up configuration as the phone app that it is.
constexpr std::string_view AS_A_PHONE = "?is_mobile=true";

std::shared_ptr<Settings> settingsFor(const Options& options, const server::LocalServer* server) {
    auto settings = std::make_shared<Settings>(options.settings);
    if (server) settings->CONFIG_DATA_URL = server->configUrl().append(AS_A_PHONE);
    return settings;
}

// Scheme, host and port of the game server.
std::string originOf(const Settings& settings) {
    const std::string& address = settings.clientConfigURL.empty() ? settings.CONFIG_DATA_URL : settings.clientConfigURL;
    if (!url::isWeb(address)) fail("the configuration's address must begin with http:// or https://");
    return address.substr(0, address.find_first_of("/?#", address.find("//") + 2));
}

} // namespace

Shared::Shared(std::size_t packagesKept)
    : packages(packagesKept), worlds(std::make_shared<server::WorldCache>()),
      assetVersions(std::make_shared<server::AssetVersions>()) {}

void prepareDataFolder(Disk& disk, const std::filesystem::path& folder) {
    if (!makeFolders(disk, folder) || access(folder.c_str(), W_OK | X_OK) != 0)
        fail("the data folder {} cannot be written. Make it writable, or give the game another with --data-dir.",
             folder.string());
}

Game::Game(const Options& options, Mixer::Output sound, const Disks& disks, Shared& shared,
           server::ServerOptions serverOptions)
    : _folderLock(holdDataFolder(disks.game, options.dataFolder)), _packages(shared.packages),
      _pictures(shared.pictures), server(startServer(options, disks.server, shared, std::move(serverOptions))),
      settings(settingsFor(options, server.get())), portraits(originOf(*settings) + "/social"),
      loop(options.seed.value_or(std::random_device()())), storage(options.dataFolder, disks.game),
      http(options.silenceLimit * 1s), mixer(sound),
      device(makeDevice({options.dataFolder, shareFolder() / "world" / "friends.json", originOf(*settings)}, disks)) {
    openSavedLogin(storage.secrets, options.dataFolder);
    openInstalledPackage(shareFolder() / "builtin.pkg", *ApplicationDomain::get());
}

Game::~Game() {
    // Views and services go first, while every facility that they may speak to is still there.
    loop.guard([this] {
        stage.applicationLayer->removeAllChildren();
        stage.popUpLayer->removeAllChildren();
    });
    _client.reset();
    loop.endTurn();
}

void Game::launch() {
    _client = stage.applicationLayer->add<shell::Client>(settings);
    loop.endTurn();
}

std::shared_ptr<Context> Game::context() const {
    return _client ? _client->context() : nullptr;
}

} // namespace vevizir::app
