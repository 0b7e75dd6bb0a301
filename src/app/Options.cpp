#include "app/Options.h"

#include "engine/core/Failure.h"
#include "options/Numbers.h"

#include <CLI/CLI.hpp>

namespace vevizir::app {

using options::addNumberOption;
using options::ANY_NUMBER;
using options::numberFrom;
using options::WHOLE_NUMBER;

namespace {

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    if (const char* named = std::getenv(variable); named && *named == '/')
        return std::filesystem::path(named) / "vevizir";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / "vevizir";
}

// The settings file is read whole before the game starts: a device could be read until memory runs out, and a pipe
// could keep the game waiting for ever. One that is missing is left to the parser, which knows whether it was named.
const CLI::Validator SETTINGS_FILE(
    [](std::string& name) {
        constexpr std::uintmax_t LARGEST = 1 << 20; // bytes
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(name, error);
        if (!std::filesystem::exists(status)) return std::string();
        if (!std::filesystem::is_regular_file(status)) return fmt::format("{} is not a regular file", name);
        if (std::filesystem::file_size(name, error) > LARGEST && !error)
            return fmt::format("{} is larger than 1 MB", name);
        return std::string();
    },
    "");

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
    const auto addNumber = [&](const char* name, double& value, const char* help,
                               const CLI::Validator& bounds = ANY_NUMBER) {
        addNumberOption<double>(parser, name, value, help, bounds)
            ->group("Settings (also as `name = value` in the settings file)");
    };
    Settings& settings = options.settings;
    add("--config-url", settings.CONFIG_DATA_URL, "Start-up configuration to use in place of the local server's");
    addNumber("--silence-limit", options.silenceLimit,
              "Seconds until a silent connection, or one that brings less than 1 KiB a second, has failed",
              numberFrom(1, 3600));
    add("--analytics-account", settings.analyticsAccount, "Account under which analytics events are noted");
    add("--test-account-ids", settings.testAccountIds, "Social-network ids of test accounts");

    OfferBarSettings& offers = settings.offerBar;
    add("--offer-url", offers.APP_NEXT_URL, "Ad network's offer page, up to the placement id");
    add("--offer-out-of-coins", offers.OUT_OF_COINS_PLACEMENT_ID, "Placement id after running out of coins");
    add("--offer-out-of-tokens", offers.OUT_OF_TOKENS_PLACEMENT_ID, "Placement id after running out of tokens");
    add("--offer-not-enough-coins", offers.NOT_ENOUGH_COINS_PLACEMENT_ID, "Placement id after too few coins");
    add("--offer-not-enough-tokens", offers.NOT_ENOUGH_TOKENS_PLACEMENT_ID, "Placement id after too few tokens");

    BonusCheckSettings& check = settings.bonusCheck;
    addNumber("--bonus-wd-factor", check.wdFactor, "A bonus result's field wd is its points times this ...");
    addNumber("--bonus-wd-offset", check.wdOffset, "... plus this");
    addNumber("--bonus-xw-factor", check.xwFactor, "A bonus result's field xw is its points times this ...");
    addNumber("--bonus-xw-offset", check.xwOffset, "... plus this");
    addNumber("--bonus-tw", check.tw, "A bonus result's field tw");
    add("--bonus-p", check.p, "A bonus result's field p");
}

} // namespace

std::optional<Options> parseOptions(Program program, int argc, const char* const* argv) {
    Options options;
    CLI::App parser(program == Program::game ? "Vevizir, a travel-themed slot game played with virtual coins."
                                             : "Plays Vevizir from a script on standard input (docs/driver.md).");
    parser.set_version_flag("--version", "Vevizir " VEVIZIR_VERSION);
    parser.set_config("--settings", userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml", "Settings file")
        ->check(SETTINGS_FILE);
    parser.allow_config_extras(CLI::config_extras_mode::error);
    parser.add_option("--data-dir", options.dataFolder, "Folder for the login, the cache and the local server's data");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag("--verbose", options.verbose, "Trace what the game does");
    if (program == Program::driver) {
        addNumberOption<std::uint64_t>(parser, "--seed", options.seed, "Makes the run repeatable", WHOLE_NUMBER);
        addNumberOption<double>(parser, "--scale", options.scale, "Size of screenshots, in stages",
                                numberFrom(0.25, 4));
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
