#pragma once

#include "app/Options.h"
#include "device/DesktopDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Loop.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpClient.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "game/model/util/ProfileImageFetcher.h"
#include "server/LocalServer.h"

namespace vevizir::inline engine {
class Context;
}
namespace vevizir::shell {
class Client;
}

namespace vevizir::server {
class Disk;
}

namespace vevizir::app {

// Makes the folder through `disk` when it is missing. Fails when it cannot be written.
void prepareDataFolder(Disk& disk, const std::filesystem::path& folder);

// The disks through which the game changes files: its own, the store stand-in's, which keeps its records apart as a
// real store does, and that of the local server's database. Whatever hosts the game owns them and they outlive it;
// tests hand in disks that fail as a full one would.
struct Disks {
    Disk& game;
    Disk& store;
    const server::Disk& server;
};

// What the games of one process may share, and nothing else is: packages as they were read, the pictures that have
// decoded, and the local server's world and the versions of its files. Whoever makes games owns it and hands it to
// each: the program to its one game, the driver to the games that it makes one after another, and the tests and the
// fuzzer to all of theirs, which then keep more packages read.
struct Shared {
    // How many of the packages used last stay read when no domain holds them any more. A player's game keeps one: the
    // destination left, so that going back to it is quick, until another has been read.
    explicit Shared(std::size_t packagesKept = 1);

    PackageCache packages;
    PictureCache pictures;
    const std::shared_ptr<server::WorldCache> worlds;
    const std::shared_ptr<server::AssetVersions> assetVersions;
};

// The whole game but its window: the engine's facilities, the device, the entry view and, unless the options name
// another, the game server. A window or the driver turns its loop.
class Game {
    // Taken first, so that a second copy starts nothing. Each copy keeps its logins and receipts by reading the whole
    // store and writing it back, and two at once would lose what the other wrote.
    const FileLock _folderLock;
    // Current for the life of the game, before anything reads a package or a picture.
    const Lent<PackageCache> _packages;
    const Lent<PictureCache> _pictures;

public:
    // The server's folders, seed and caches are filled in from the options and `shared`, and its disk from `disks`;
    // both outlive the game. Fails when the data folder cannot be written, when another copy of the game plays on it,
    // or when the saved login can be neither read nor set aside.
    Game(const Options& options, Mixer::Output sound, const Disks& disks, Shared& shared,
         server::ServerOptions serverOptions = {});
    ~Game();

    // Puts the entry view on the stage, which starts the application context.
    void launch();
    // Null before the launch and during a restart.
    std::shared_ptr<Context> context() const;

    // Null when playing on another server.
    const std::unique_ptr<server::LocalServer> server;
    const std::shared_ptr<Settings> settings;
    // Where the pictures of the players whom this game shows are.
    const ProfileImageFetcher portraits;

    Loop loop;
    ApplicationDomain domain;
    Storage storage;
    HttpClient http;
    Mixer mixer;
    Stage stage;
    device::DesktopDevice device;

private:
    std::shared_ptr<shell::Client> _client;
};

} // namespace vevizir::app
