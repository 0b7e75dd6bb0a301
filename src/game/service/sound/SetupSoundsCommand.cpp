/*
 * Fills the SoundModel with the shell's sounds and ties sound events to calls on the
 * ISoundService. An event on the module bus picks a row of SOUND_ROWS, the row names a command
 * type, and that command calls one method of the injected service. The commands carry no data from
 * the event and leave muting and missing sounds to the service. Adding a sound event takes an
 * alias for the method and a row for the event.
 */
#include "game/service/sound/SetupSoundsCommand.h"

#include "engine/display/ClassDomain.h"
#include "game/event/SlotEvent.h"
#include "game/event/SoundEvent.h"
#include "game/service/sound/SoundService.h"

namespace vevizir::inline service {

namespace {

// A command whose whole work is one service call, fixed at compile time by the template argument.
// Each method gives a type of its own, which the table needs because its rows tell commands apart
// by type. Operation must take no arguments and return nothing, so a method that needs something
// from the event cannot be mapped this way.
template <void (ISoundService::*Operation)()>
class SoundCommand final : public Command {
    // Injected as the interface, since Operation points to a member of ISoundService.
    Inject<ISoundService> sounds{*this};
    // The inner parentheses are required, as a call binds tighter than the .* operator. The
    // methods are virtual, so the call through the pointer reaches the override in the actual
    // service.
    void execute(const Event&) override { ((*sounds).*Operation)(); }
};

// The win animations have no sounds of their own.
class SilentCommand final : public Command {
    // Does nothing on purpose: the event keeps its row in the table, and giving it a sound later
    // means changing just its alias to a SoundCommand.
    void execute(const Event&) override {}
};

using ToggleSoundMuteCommand = SoundCommand<&ISoundService::toggleSoundMute>;
using MuteSoundsCommand = SoundCommand<&ISoundService::muteSounds>;
using UnmuteSoundsCommand = SoundCommand<&ISoundService::unmuteSounds>;
using PlayWelcomeCommand = SoundCommand<&ISoundService::playWelcome>;
using PlayDestinationOverCommand = SoundCommand<&ISoundService::playDestinationOver>;
using PlayButtonOverCommand = SoundCommand<&ISoundService::playButtonOver>;
using PlayButtonClickedCommand = SoundCommand<&ISoundService::playButtonClicked>;
using PlayDailyBonusCommand = SoundCommand<&ISoundService::playDailyBonus>;
using PlayDropdownOverCommand = SoundCommand<&ISoundService::playDropdownOver>;
using PlayAirplaneInCommand = SoundCommand<&ISoundService::playAirplaneIn>;
using PlayAirplaneOutCommand = SoundCommand<&ISoundService::playAirplaneOut>;
using PlayCoinsFallingCommand = SoundCommand<&ISoundService::playCoinsFalling>;
using StopCoinsFallingCommand = SoundCommand<&ISoundService::stopCoinsFalling>;
using PlayDecreaseBetClickCommand = SoundCommand<&ISoundService::playGenericSlotDecreaseBetClicked>;
using PlayIncreaseBetClickCommand = SoundCommand<&ISoundService::playGenericSlotIncreaseBetClicked>;
using PlayShowPayTableClickCommand = SoundCommand<&ISoundService::playGenericSlotShowPayTableClicked>;
using PlayMaxBetClickCommand = SoundCommand<&ISoundService::playGenericSlotMaxBetClicked>;
using PlaySpinClickCommand = SoundCommand<&ISoundService::playGenericSlotSpinClicked>;
using PlayLevelUpCommand = SoundCommand<&ISoundService::playGenericSlotLevelUp>;
using PlayDestinationUnlockedCommand = SoundCommand<&ISoundService::playGenericSlotDestinationUnlocked>;
using PlaySlotBonusGameWinCommand = SoundCommand<&ISoundService::playGenericSlotBonusGameWin>;
using PlaySlotBonusGameGameOverCommand = SoundCommand<&ISoundService::playGenericSlotBonusGameGameOver>;
using PlaySlotBigWinAnimCommand = SilentCommand;
using PlaySlotMegaWinAnimCommand = SilentCommand;
using PlaySlotFiveInARowAnimCommand = SilentCommand;
using PlaySlotBackgroundLoopCommand = SoundCommand<&ISoundService::playSlotBackgroundLoop>;
using PlaySlotBigWinCommand = SoundCommand<&ISoundService::playSlotBigWin>;
using PlaySlotFreeSpinLoopCommand = SoundCommand<&ISoundService::playSlotFreeSpinLoop>;
using StopSlotFreeSpinLoopCommand = SoundCommand<&ISoundService::stopSlotFreeSpinLoop>;
using PlaySlotFreeSpinResultsCommand = SoundCommand<&ISoundService::playSlotFreeSpinResults>;
using PlaySlotReel1StopCommand = SoundCommand<&ISoundService::playSlotReel1Stop>;
using PlaySlotReel2StopCommand = SoundCommand<&ISoundService::playSlotReel2Stop>;
using PlaySlotReel3StopCommand = SoundCommand<&ISoundService::playSlotReel3Stop>;
using PlaySlotReel4StopCommand = SoundCommand<&ISoundService::playSlotReel4Stop>;
using PlaySlotReel5StopCommand = SoundCommand<&ISoundService::playSlotReel5Stop>;
using PlaySlotSpinBackgroundCommand = SoundCommand<&ISoundService::playSlotSpin>;
using PlaySlotWelcomeCommand = SoundCommand<&ISoundService::playSlotWelcome>;
using PlaySlotWinCommand = SoundCommand<&ISoundService::playSlotWin>;
using PlaySlotBonusWinCommand = SoundCommand<&ISoundService::playSlotBonusWin>;
using PlaySlotScatterWinCommand = SoundCommand<&ISoundService::playSlotScatterWin>;
using PlaySlotWildWinCommand = SoundCommand<&ISoundService::playSlotWildWin>;

// One row for each event, pairing it with the command it runs. The table is constexpr, so it is
// built at compile time and needs no set-up order. Most events come from SoundEvent, but the
// background loop starts on SlotEvent::SLOT_READY, so opening a slot needs no separate sound
// request. The loops for coins and free spins have a stop row next to their start, while the
// background loop has a start row alone: stopSlotBackgroundLoop has to be called on the service
// directly.
constexpr Row SOUND_ROWS[] = {
    row<ToggleSoundMuteCommand>(SoundEvent::TOGGLE_MUTE),
    row<MuteSoundsCommand>(SoundEvent::MUTE),
    row<UnmuteSoundsCommand>(SoundEvent::UNMUTE),
    row<PlayWelcomeCommand>(SoundEvent::WELCOME),
    row<PlayDestinationOverCommand>(SoundEvent::DESTINATION_BUTTON_OVER),
    row<PlayButtonOverCommand>(SoundEvent::BUTTON_OVER),
    row<PlayButtonClickedCommand>(SoundEvent::BUTTON_CLICKED),
    row<PlayDailyBonusCommand>(SoundEvent::DAILY_BONUS),
    row<PlayDropdownOverCommand>(SoundEvent::DROPDOWN_OVER),
    row<PlayAirplaneInCommand>(SoundEvent::AIRPLANE_IN),
    row<PlayAirplaneOutCommand>(SoundEvent::AIRPLANE_OUT),
    row<PlayCoinsFallingCommand>(SoundEvent::COINS_FALLING),
    row<StopCoinsFallingCommand>(SoundEvent::SLOT_STOP_COINS_FALLING),
    row<PlayDecreaseBetClickCommand>(SoundEvent::SLOT_DECREASE_BET_CLICKED),
    row<PlayIncreaseBetClickCommand>(SoundEvent::SLOT_INCREASE_BET_CLICKED),
    row<PlayShowPayTableClickCommand>(SoundEvent::SLOT_SHOW_PAY_TABLE_CLICKED),
    row<PlayMaxBetClickCommand>(SoundEvent::SLOT_MAX_BET_CLICKED),
    row<PlaySpinClickCommand>(SoundEvent::SLOT_SPIN_CLICKED),
    row<PlayLevelUpCommand>(SoundEvent::SLOT_LEVEL_UP),
    row<PlayDestinationUnlockedCommand>(SoundEvent::SLOT_DESTINATION_UNLOCKED),
    row<PlaySlotBonusGameWinCommand>(SoundEvent::SLOT_BONUS_GAME_WIN),
    row<PlaySlotBonusGameGameOverCommand>(SoundEvent::SLOT_BONUS_GAME_GAME_OVER),
    row<PlaySlotBigWinAnimCommand>(SoundEvent::SLOT_BIG_WIN_ANIM),
    row<PlaySlotMegaWinAnimCommand>(SoundEvent::SLOT_MEGA_WIN_ANIM),
    row<PlaySlotFiveInARowAnimCommand>(SoundEvent::SLOT_FIVE_IN_A_ROW_ANIM),
    row<PlaySlotBackgroundLoopCommand>(SlotEvent::SLOT_READY),
    row<PlaySlotBigWinCommand>(SoundEvent::SLOT_PLAY_BIG_WIN),
    row<PlaySlotFreeSpinLoopCommand>(SoundEvent::SLOT_PLAY_FREE_SPIN_LOOP),
    row<StopSlotFreeSpinLoopCommand>(SoundEvent::SLOT_STOP_FREE_SPIN_LOOP),
    row<PlaySlotFreeSpinResultsCommand>(SoundEvent::SLOT_PLAY_FREE_SPIN_RESULTS),
    row<PlaySlotReel1StopCommand>(SoundEvent::SLOT_PLAY_REEL_1_STOP),
    row<PlaySlotReel2StopCommand>(SoundEvent::SLOT_PLAY_REEL_2_STOP),
    row<PlaySlotReel3StopCommand>(SoundEvent::SLOT_PLAY_REEL_3_STOP),
    row<PlaySlotReel4StopCommand>(SoundEvent::SLOT_PLAY_REEL_4_STOP),
    row<PlaySlotReel5StopCommand>(SoundEvent::SLOT_PLAY_REEL_5_STOP),
    row<PlaySlotSpinBackgroundCommand>(SoundEvent::SLOT_PLAY_SPIN_BACKGROUND),
    row<PlaySlotWelcomeCommand>(SoundEvent::SLOT_PLAY_WELCOME),
    row<PlaySlotWinCommand>(SoundEvent::SLOT_PLAY_WIN),
    row<PlaySlotBonusWinCommand>(SoundEvent::SLOT_PLAY_BONUS_WIN),
    row<PlaySlotScatterWinCommand>(SoundEvent::SLOT_PLAY_SCATTER_WIN),
    row<PlaySlotWildWinCommand>(SoundEvent::SLOT_PLAY_WILD_WIN),
};

} // namespace

// Stores the sounds first and maps the events last, so that the first sound command to run finds
// the shell's sounds in the model. The slot and destination sounds are not set here; until they
// are, the service skips a request for one of them.
void SetupSoundsCommand::execute(const Event&) {
    // The shell's sounds are looked up by class name in the application's own domain, not in the
    // package of a destination.
    const ClassDomain& builtIn = *ApplicationDomain::get();
    // Each name must match the sound's name in the domain exactly; the compiler cannot check these
    // strings.
    sounds->genericWelcome = builtIn.sound("GenericWelcome");
    sounds->genericButtonClick = builtIn.sound("GenericButtonClick");
    sounds->genericButtonOver = builtIn.sound("GenericButtonOver");
    // The daily bonus plays this one; it has no sound of its own.
    sounds->genericIncreaseCoins = builtIn.sound("GenericIncreaseCoins");
    sounds->genericDestinationButtonOver = builtIn.sound("GenericDestinationButtonOver");
    sounds->genericDropdownOver = builtIn.sound("GenericDropdownOver");
    sounds->genericAirplaneIn = builtIn.sound("GenericAirplaneIn");
    sounds->genericAirplaneOut = builtIn.sound("GenericAirplaneOut");
    // Kept apart from the plain sounds in use: its channel is held in the model so that it can be
    // stopped halfway.
    sounds->genericCoinsFalling = builtIn.sound("GenericCoinsFalling");
    mapSoundCommands();
}

// Maps the whole table in one call, on the module bus, so the same events sent on the context bus
// are not covered by these rows.
void SetupSoundsCommand::mapSoundCommands() {
    moduleBus.map(SOUND_ROWS);
}

} // namespace vevizir::inline service
