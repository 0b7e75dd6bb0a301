/*
 * Starts the game server from its command line and keeps it up until SIGINT or SIGTERM. The
 * options are parsed first, then the share folder is settled, and the server lives inside
 * `serveUntilStopped`, so its destructor runs on the way out. A standard exception on that path
 * ends in one line on the error stream and exit code 1.
 */
#include "options/Numbers.h"
#include "server/LocalServer.h"

#include <csignal>
#include <iostream>

using vevizir::options::addNumberOption;
using vevizir::options::WHOLE_NUMBER;
using vevizir::options::wholeNumberFrom;

namespace {

std::filesystem::path installedShareFolder() {
    // The link names the running binary, so /opt/v/bin/server leads to /opt/v/share/vevizir.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "vevizir";
}

void serveUntilStopped(const vevizir::server::ServerOptions& options) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const vevizir::server::LocalServer server(options);
    std::cout << server.configUrl() << std::endl;
    int received = 0;
    // A signal that came while the server was starting is still pending, so this returns at once.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    vevizir::server::ServerOptions options;
    CLI::App app("The game server of Vevizir. Prints the address of its configuration once it listens.");
    app.add_option("--data-dir", options.dataFolder, "Folder of the database and the store's key")->required();
    addNumberOption<int>(app, "--port", options.port, "Port to listen on; a free one if left out",
                         wholeNumberFrom(0, 65535));
    app.add_option("--host", options.host, "IPv4 address to listen on")->capture_default_str();
    addNumberOption<std::uint64_t>(app, "--seed", options.seed, "Makes the reels repeatable", WHOLE_NUMBER);
    app.add_option("--share-dir", options.shareFolder, "Folder of world/ and assets/; the installed one if left out");
    // Returns from `main` by itself on a bad option or --help, so no server starts then.
    CLI11_PARSE(app, argc, argv);

    try {
        if (options.shareFolder.empty()) options.shareFolder = installedShareFolder();
        serveUntilStopped(options);
    } catch (const std::exception& failure) {
        std::cerr << "vevizir-server: " << failure.what() << '\n';
        return 1;
    }
}
