/*
 * Gives each sound request of the game a compile-time name paired with a text, and holds no state
 * itself. Since a request has no payload, its type alone must tell a listener what to do, which is
 * why starting, stopping and each reel have types of their own. A request sent before the game is
 * ready goes unheard, so code that needs a sound must send it after that point.
 */
#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// Requests to play or stop a sound. All travel on the module bus, carry nothing and are heard from game ready on.
struct SoundEvent : EventClass<"SoundEvent"> {
    // Shell
    static constexpr Type MUTE{"sound_mute"};
    static constexpr Type UNMUTE{"sound_unmute"};
    // Names no target state, unlike MUTE and UNMUTE, so the result depends on the state the
    // listener is in.
    static constexpr Type TOGGLE_MUTE{"sound_toggle_mute"};
    static constexpr Type WELCOME{"sound_welcome"};
    static constexpr Type BUTTON_OVER{"sound_button_over"};
    static constexpr Type BUTTON_CLICKED{"sound_button_clicked"};
    static constexpr Type DAILY_BONUS{"sound_daily_bonus"};
    static constexpr Type DESTINATION_BUTTON_OVER{"sound_destination_button_over"};
    static constexpr Type DROPDOWN_OVER{"sound_dropdown_over"};
    static constexpr Type AIRPLANE_IN{"sound_airplane_in"};
    static constexpr Type COINS_FALLING{"sound_coins_falling"};
    static constexpr Type AIRPLANE_OUT{"sound_airplane_out"};

    // Slot and bonus game
    static constexpr Type SLOT_INCREASE_BET_CLICKED{"sound_slot_increase_bet_clicked"};
    static constexpr Type SLOT_DECREASE_BET_CLICKED{"sound_slot_decrease_bet_clicked"};
    static constexpr Type SLOT_SHOW_PAY_TABLE_CLICKED{"sound_slot_show_pay_table_clicked"};
    static constexpr Type SLOT_SPIN_CLICKED{"sound_slot_spin_clicked"};
    static constexpr Type SLOT_LEVEL_UP{"sound_slot_level_up"};
    // The text ends in "_clicked" although the name does not, so a search by one form misses the
    // other.
    static constexpr Type SLOT_DESTINATION_UNLOCKED{"sound_slot_destination_unlocked_clicked"};
    static constexpr Type SLOT_BONUS_GAME_GAME_OVER{"sound_slot_bonus_game_game_over"};
    static constexpr Type SLOT_PLAY_BIG_WIN{"sound_slot_play_big_win"};
    static constexpr Type SLOT_PLAY_WIN{"sound_slot_play_win"};
    static constexpr Type SLOT_PLAY_BONUS_WIN{"sound_slot_play_bonus_win"};
    static constexpr Type SLOT_PLAY_SCATTER_WIN{"sound_slot_play_scatter_win"};
    static constexpr Type SLOT_PLAY_WILD_WIN{"sound_slot_play_wild_win"};
    // Reels count from 1 here but from 0 in SymbolPosition::reelIndex: the leftmost reel is 1 here
    // and 0 there, the rightmost 5 and 4.
    static constexpr Type SLOT_PLAY_REEL_1_STOP{"sound_slot_play_reel_1_stop"};
    static constexpr Type SLOT_PLAY_REEL_2_STOP{"sound_slot_play_reel_2_stop"};
    static constexpr Type SLOT_PLAY_REEL_3_STOP{"sound_slot_play_reel_3_stop"};
    static constexpr Type SLOT_PLAY_REEL_4_STOP{"sound_slot_play_reel_4_stop"};
    static constexpr Type SLOT_PLAY_REEL_5_STOP{"sound_slot_play_reel_5_stop"};
    static constexpr Type SLOT_PLAY_SPIN_BACKGROUND{"sound_slot_play_spin_background"};
    static constexpr Type SLOT_PLAY_FREE_SPIN_LOOP{"sound_slot_play_free_spin_loop"};
    // Counterpart of SLOT_PLAY_FREE_SPIN_LOOP, as a request cannot carry a start or stop flag.
    static constexpr Type SLOT_STOP_FREE_SPIN_LOOP{"sound_slot_stop_free_spin_loop"};
    static constexpr Type SLOT_PLAY_FREE_SPIN_RESULTS{"sound_slot_play_free_spin_results"};
    static constexpr Type SLOT_PLAY_WELCOME{"sound_slot_play_welcome"};

    // Mapped, but never sent
    static constexpr Type SLOT_MAX_BET_CLICKED{"sound_slot_max_bet_clicked"};
    static constexpr Type SLOT_BONUS_GAME_WIN{"sound_slot_bonus_game_win"};
    static constexpr Type SLOT_BIG_WIN_ANIM{"sound_slot_big_win_anim"};
    static constexpr Type SLOT_MEGA_WIN_ANIM{"sound_slot_mega_win_anim"};
    static constexpr Type SLOT_FIVE_IN_A_ROW_ANIM{"sound_slot_five_in_a_row_anim"};
    // As nothing sends this, COINS_FALLING is not ended by a request of this type.
    static constexpr Type SLOT_STOP_COINS_FALLING{"sound_slot_stop_coins_falling"};

    // Reserved: nothing hears these
    static constexpr Type BONUS_GAME_BUTTON_OVER{"bonus_game_button_over"};
    // This text and the one before it lack the "sound_" prefix that the others share, so a filter
    // on that prefix would pass over both.
    static constexpr Type BONUS_GAME_BUTTON_CLICKED{"bonus_game_button_clicked"};
};

} // namespace vevizir::inline event
