#include "app/Options.h"

#include "engine/core/Failure.h"

#include <CLI/CLI.hpp>

namespace vevizir::app {
namespace {

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    if (const char* named = std::getenv(variable); named && *named == '/')
        return std::filesystem::path(named) / "vevizir";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "vevizir";
}

void addLaunchParameters(CLI::App& parser, Settings& settings) {
    const auto add = [&](const char* name, std::string& value, const char* help) {
        parser.add_option(name, value, help)->group("Launch parameters");
    };
    add("--clientConfigURL", settings.clientConfigURL, "Start-up configuration of the game server to play on");
    add("--showGiftPostcardPopup", settings.showGiftPostcardPopup, "\"true\": launched from a gift postcard");
    add("--alreadyParticipated", settings.alreadyParticipated, "\"true\": launched from a promotion already claimed");
    add("--promoExpired", settings.promoExpired, "\"true\": launched from a promotion that has expired");
}

void addSettings(CLI::App& parser, Options& options) {
    const auto add = [&](const char* name, auto& value, const char* help) {
        return parser.add_option(name, value, help)->group("Settings (also as `name = value` in the settings file)");
    };
    Settings& settings = options.settings;
    add("--config-url", settings.CONFIG_DATA_URL, "Start-up configuration to use in place of the local server's");
    add("--silence-limit", options.silenceLimit, "Seconds until a silent connection has failed")
        ->check(CLI::Range(1.0, 3600.0));
    add("--analytics-account", settings.analyticsAccount, "Account under which analytics events are noted");
    add("--test-account-ids", settings.testAccountIds, "Social-network ids of test accounts");

    OfferBarSettings& offers = settings.offerBar;
    add("--offer-url", offers.APP_NEXT_URL, "Ad network's offer page, up to the placement id");
    add("--offer-out-of-coins", offers.OUT_OF_COINS_PLACEMENT_ID, "Placement id after running out of coins");
    add("--offer-out-of-tokens", offers.OUT_OF_TOKENS_PLACEMENT_ID, "Placement id after running out of tokens");
    add("--offer-not-enough-coins", offers.NOT_ENOUGH_COINS_PLACEMENT_ID, "Placement id after too few coins");
    add("--offer-not-enough-tokens", offers.NOT_ENOUGH_TOKENS_PLACEMENT_ID, "Placement id after too few tokens");

    BonusCheckSettings& check = settings.bonusCheck;
    add("--bonus-wd-factor", check.wdFactor, "A bonus result's field wd is its points times this ...");
    add("--bonus-wd-offset", check.wdOffset, "... plus this");
    add("--bonus-xw-factor", check.xwFactor, "A bonus result's field xw is its points times this ...");
    add("--bonus-xw-offset", check.xwOffset, "... plus this");
    add("--bonus-tw", check.tw, "A bonus result's field tw");
    add("--bonus-p", check.p, "A bonus result's field p");
}

} // namespace

std::optional<Options> parseOptions(Program program, int argc, const char* const* argv) {
    Options options;
    CLI::App parser(program == Program::game ? "Vevizir, a travel-themed slot game played with virtual coins."
                                             : "Plays Vevizir from a script on standard input (docs/driver.md).");
    parser.set_version_flag("--version", "Vevizir " VEVIZIR_VERSION);
    parser.set_config("--settings", userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml", "Settings file");
    parser.allow_config_extras(CLI::config_extras_mode::error);
    parser.add_option("--data-dir", options.dataFolder, "Folder for the login, the cache and the local server's data");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag("--verbose", options.verbose, "Trace what the game does");
    if (program == Program::driver) {
        parser.add_option("--seed", options.seed, "Makes the run repeatable");
        parser.add_option("--scale", options.scale, "Size of screenshots, in stages")->check(CLI::Range(0.25, 4.0));
    }
    addLaunchParameters(parser, options.settings);
    addSettings(parser, options);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        fail("{} (see --help)", error.what());
    }
    return options;
}

std::filesystem::path defaultDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path shareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "vevizir";
}

} // namespace vevizir::app
