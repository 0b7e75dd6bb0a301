#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// One destination's slot machine: set-up, betting, spinning, the outcome chain and closing.
// A remark names the bus that a type travels on ("view": it stays between a view and its owner) and its payload keys.
struct SlotEvent : EventClass<"SlotEvent"> {
    // Set-up chain, readiness and closing

    static constexpr Type REQUEST_SLOT_DATA{"slot_request_slot_data"};               // context
    static constexpr Type SLOT_DATA_RECEIVED{"slot_data_received"};                  // context: gameModel
    static constexpr Type ASSETS_LOADED{"slot_assets_loaded"};                       // context: domain
    static constexpr Type ARRANGE_HUD_ASSETS{"slot_arrange_hud_assets"};             // context: domain
    static constexpr Type HUD_ASSETS_ARRANGED{"slot_hud_assets_arranged"};           // context: domain
    static constexpr Type ARRANGE_BET_LINE_ASSETS{"slot_arrange_bet_line_assets"};   // context: domain
    static constexpr Type BET_LINE_ASSETS_ARRANGED{"slot_bet_line_assets_arranged"}; // context: domain
    static constexpr Type ARRANGE_REEL_ASSETS{"slot_arrange_reel_assets"};           // context: domain
    static constexpr Type REEL_ASSETS_ARRANGED{"slot_reel_assets_arranged"};         // context: domain
    static constexpr Type REEL_DATA_RECEIVED{"slot_reel_data_received"};       // context: reelModel, freeSpins, domain
    static constexpr Type ARRANGE_REEL_SYMBOLS{"slot_arrange_reel_symbols"};   // context: domain
    static constexpr Type REEL_SYMBOLS_ARRANGED{"slot_reel_symbols_arranged"}; // context
    static constexpr Type SLOT_READY{"slot_ready"};                            // module
    static constexpr Type CREATE_GENERIC_SLOT_SOUNDS{"slot_create_generic_slot_sounds"}; // context
    static constexpr Type START_PLAYING{"slot_start_playing"};                           // module
    static constexpr Type SHOW_PAY_TABLE_POP_UP{"slot_show_pay_table_pop_up"};           // context
    static constexpr Type HIDE_PAY_TABLE_POP_UP{"slot_hide_pay_table_pop_up"};           // context
    static constexpr Type STOP_ALL_SLOT_SOUNDS{"slot_stop_all_slot_sounds"};             // context
    static constexpr Type CLOSE_SLOT{"slot_close_slot"};                                 // module: selectedDestination

    // Betting and spinning

    static constexpr Type INCREASE_BET_AMOUNT{"slot_increase_bet_amount"};     // context
    static constexpr Type DECREASE_BET_AMOUNT{"slot_decrease_bet_amount"};     // context
    static constexpr Type SET_MAX_BET{"slot_set_max_bet"};                     // context
    static constexpr Type ADD_BET_LINE{"slot_add_bet_line"};                   // context
    static constexpr Type REMOVE_BET_LINE{"slot_remove_bet_line"};             // context
    static constexpr Type UPDATE_BET_LINES{"slot_update_bet_lines"};           // context: linesSelected
    static constexpr Type BET_AMOUNT_UPDATED{"slot_bet_amount_updated"};       // context
    static constexpr Type BET_LINES_UPDATED{"slot_bet_lines_updated"};         // context: hideLines
    static constexpr Type JACKPOT_VALUE_UPDATED{"slot_jackpot_value_updated"}; // context: jackpot
    static constexpr Type REQUEST_SPIN{"slot_request_spin"};                   // context
    static constexpr Type START_SPIN{"slot_start_spin"};                       // context
    /// context: shoppingItemId, giftItemId, currencyType
    static constexpr Type REQUEST_SPIN_DATA{"slot_request_spin_data"};
    static constexpr Type SPIN_DATA_RECEIVED{"slot_spin_data_received"};               // context: spinResult
    static constexpr Type SPIN_COMPLETED{"slot_spin_completed"};                       // context
    static constexpr Type STOP_AUTO_SPIN{"slot_stop_auto_spin"};                       // context
    static constexpr Type FREE_SPINS_AMOUNT_UPDATED{"slot_free_spins_amount_updated"}; // context

    // Outcome chain: level, unlock and win pop-ups

    static constexpr Type CHECK_NEW_LEVEL{"slot_check_new_level"};                       // context
    static constexpr Type SHOW_NEW_LEVEL_POP_UP{"slot_show_new_level_pop_up"};           // context
    static constexpr Type HIDE_NEW_LEVEL_POP_UP{"slot_hide_new_level_pop_up"};           // context: panelOwner
    static constexpr Type CHECK_UNLOCKED_DESTINATION{"slot_check_unlocked_destination"}; // context
    static constexpr Type SHOW_UNLOCKED_DESTINATION_POP_UP{"slot_show_unlocked_destination_pop_up"}; // context
    /// context: panelOwner, selectedDestination
    static constexpr Type HIDE_UNLOCKED_DESTINATION_POP_UP{"slot_hide_unlocked_destination_pop_up"};
    static constexpr Type CHECK_SPIN_RESULTS{"slot_check_spin_results"};               // context
    static constexpr Type CHECK_WIN_TYPE{"slot_check_win_type"};                       // context
    static constexpr Type SHOW_FIVE_IN_A_ROW_POP_UP{"slot_show_five_in_a_row_pop_up"}; // context
    static constexpr Type HIDE_FIVE_IN_A_ROW_POP_UP{"slot_hide_five_in_a_row_pop_up"}; // context: panelOwner
    static constexpr Type SHOW_JACKPOT_POP_UP{"slot_show_jackpot_pop_up"};             // context
    static constexpr Type HIDE_JACKPOT_POP_UP{"slot_hide_jackpot_pop_up"};             // context: panelOwner
    static constexpr Type SHOW_BIG_WIN_POP_UP{"slot_show_big_win_pop_up"};             // context
    static constexpr Type HIDE_BIG_WIN_POP_UP{"slot_hide_big_Win_pop_up"};           // context: panelOwner, isSpinClick
    static constexpr Type SHOW_MEGA_WIN_POP_UP{"slot_show_mega_win_pop_up"};         // context
    static constexpr Type HIDE_MEGA_WIN_POP_UP{"slot_hide_mega_win_pop_up"};         // context: panelOwner
    static constexpr Type SHOW_BOOSTER_WIN_POP_UP{"slot_show_booster_win_pop_up"};   // context
    static constexpr Type HIDE_BOOSTER_WIN_POP_UP{"slot_hide_booster_win_pop_up"};   // context: panelOwner, isSpinClick
    static constexpr Type SHOW_PAYLINE_ANIMATIONS{"slot_show_payline_animations"};   // context
    static constexpr Type START_PAYLINE_ANIMATIONS{"slot_start_payline_animations"}; // context
    static constexpr Type START_WILD_SYMBOL_ANIMATIONS{"slot_start_symbol_animations"};      // context: symbolPositions
    static constexpr Type PAYLINE_ANIMATIONS_COMPLETED{"slot_payline_animations_completed"}; // context
    static constexpr Type STOP_PAYLINE_ANIMATIONS{"slot_stop_payline_animations"};           // context

    // Outcome chain: free spins, bonus, scatter, game status and stars

    static constexpr Type CHECK_FREE_SPIN_RESULTS{"slot_check_free_spin_results"};             // context
    static constexpr Type SHOW_FREE_SPIN_RESULTS_POP_UP{"slot_show_free_spin_results_pop_up"}; // context
    static constexpr Type HIDE_FREE_SPIN_RESULTS_POP_UP{"slot_hide_free_spin_results_pop_up"}; // context: panelOwner
    static constexpr Type CHECK_BONUS_GAME{"slot_check_bonus_game"};                           // context
    static constexpr Type START_BONUS_SYMBOL_ANIMATIONS{"slot_start_bonus_symbol_animations"}; // context: bonusSymbols
    static constexpr Type BONUS_SYMBOL_ANIMATIONS_COMPLETED{"slot_bonus_symbol_animations_completed"}; // context
    static constexpr Type HIDE_BONUS_GAME_POP_UP{"slot_hide_bonus_game_pop_up"}; // context: panelOwner
    static constexpr Type SHOW_BONUS_GAME{"slot_show_bonus_game"};               // context
    static constexpr Type BONUS_GAME_COMPLETED{"slot_bonus_game_completed"};     // context
    static constexpr Type CHECK_SCATTER{"slot_check_scatter"};                   // context
    /// context: scatterSymbols
    static constexpr Type START_SCATTER_SYMBOL_ANIMATIONS{"slot_start_scatter_symbol_animations"};
    static constexpr Type SCATTER_SYMBOL_ANIMATIONS_COMPLETED{"slot_scatter_symbol_animations_completed"}; // context
    static constexpr Type HIDE_FREE_SPINS_POP_UP{"slot_hide_free_spins_pop_up"};     // context: panelOwner
    static constexpr Type CHECK_GAME_STATUS{"slot_check_game_status"};               // context
    static constexpr Type SPIN_PROCESS_COMPLETED{"slot_spin_process_completed"};     // context
    static constexpr Type CHECK_STAR_AWARDS{"slot_check_star_awards"};               // context: starsData
    static constexpr Type AWARD_BIG_WIN_STAR{"slot_award_big_win_star"};             // module
    static constexpr Type AWARD_MEGA_WIN_STAR{"slot_award_mega_win_star"};           // module
    static constexpr Type AWARD_FIVE_IN_A_ROW_STAR{"slot_award_five_in_a_row_star"}; // module
    static constexpr Type AWARD_SCATTER_STAR{"slot_award_scatter_star"};             // module
    static constexpr Type AWARD_BONUS_GAME_STAR{"slot_award_bonus_game_star"};       // module
    static constexpr Type AWARD_STARS_PRIZE{"slot_award_stars_prize"};               // module: prize

    // Heard or mapped, but never sent
    static constexpr Type SHOW_FREE_SPINS_POP_UP{"slot_show_free_spins_pop_up"};
    static constexpr Type SHOW_BONUS_GAME_POP_UP{"slot_show_bonus_game_pop_up"};
    static constexpr Type SHOW_FREE_SPIN_TITLE{"slot_free_spin_title"};
    static constexpr Type START_AUTO_SPIN{"slot_start_auto_spin"};

    // Reserved: nothing sends or hears these
    static constexpr Type LOAD_ASSETS{"slot_load_assets"};
    static constexpr Type REQUEST_REEL_DATA{"slot_request_reel_data"};
    static constexpr Type CHECK_FREQUENT_FLYER_UPGRADE{"slot_check_frequent_flyer_upgrade"};
    static constexpr Type UNLOAD_SLOT_ASSETS{"slot_unload_slot_assets"};
    static constexpr Type SHOW_POSTCARD_SENDER_POP_UP{"slot_show_postcard_sender_pop_up"};
    static constexpr Type CREATE_SLOT_SOUNDS{"slot_create_slot_sounds"};
};

} // namespace vevizir::inline event
