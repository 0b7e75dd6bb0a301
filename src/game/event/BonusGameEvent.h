#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// The pick-a-symbol bonus game, from loading its art to closing.
// A remark names the bus that a type travels on ("view": it stays between a view and its owner) and its payload keys.
struct BonusGameEvent : EventClass<"BonusGameEvent"> {
    static constexpr Type CONFIGURE_BONUS_GAME{"bonus_game_configure_bonus_game"};     // module
    static constexpr Type LOAD_BONUS_GAME_ASSETS{"bonus_game_load_bonus_game_assets"}; // context
    /// module: itemIndex, bytesLoaded, bytesTotal
    static constexpr Type BONUS_GAME_ASSETS_LOADING{"bonus_game_assets_loading"};
    static constexpr Type BONUS_GAME_ASSETS_LOADED{"bonus_game_assets_loaded"};  // context: domain
    static constexpr Type BONUS_GAME_READY{"bonus_game_ready"};                  // module
    static constexpr Type SET_SYMBOLS{"bonus_game_set_symbols"};                 // view: levelIndex
    static constexpr Type START_GAME{"bonus_game_start_game"};                   // context
    static constexpr Type SCORE_UPDATED{"bonus_game_score_updated"};             // context: totalPointsWon, pointsWon
    static constexpr Type SYMBOL_CLICKED{"bonus_game_symbol_clicked"};           // context: symbolIndex, domain
    static constexpr Type SHOW_WIN_ANIMATION{"bonus_game_show_win_animation"};   // context: symbolIndex, labelTxt
    static constexpr Type SHOW_LOSE_ANIMATION{"bonus_game_show_lose_animation"}; // context: symbolIndex, labelTxt
    static constexpr Type SHOW_NEXT_LEVEL{"bonus_game_show_next_level"};         // context: nextLevel, totalLevels
    /// context: coinsWon, tokensWon, shoppingItemsWon, domain
    static constexpr Type SHOW_RESULTS{"bonus_game_show_results"};
    static constexpr Type CLOSE_BONUS_GAME{"bonus_game_close"};          // module
    static constexpr Type DISABLE_SYMBOLS{"bonus_game_disable_symbols"}; // context: levelIndex
    static constexpr Type GAME_ENDED{"bonus_game_ended"};                // never sent
    static constexpr Type RESTART_BONUS_GAME{"bonus_game_restart"};      // never sent
};

// Reserved for a click on a bonus symbol; picks travel as BonusGameEvent::SYMBOL_CLICKED.
struct SymbolEvent : EventClass<"SymbolEvent"> {
    static constexpr Type SYMBOL_CLICK{"symbol_click"};
};

} // namespace vevizir::inline event
