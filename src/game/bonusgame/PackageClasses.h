/*
 * Names the classes that are looked up in a bonus package's domain, for its fixed screens and for
 * its levels.
 */
#pragma once

#include <fmt/core.h>

#include <string>

// The clips that a bonus package must hold (docs/bonusgame.md).
namespace vevizir::bonusgame {

inline constexpr std::string_view BACKGROUND_CLASS = "com.vantorel.bonusgame.levels.BackgroundView";
inline constexpr std::string_view HUD_CLASS = "com.vantorel.bonusgame.hud.HudView";
inline constexpr std::string_view WELCOME_SCREEN_CLASS = "com.vantorel.bonusgame.WelcomeScreen";
inline constexpr std::string_view GAME_OVER_SCREEN_CLASS = "com.vantorel.bonusgame.GameOverScreen";

// Levels count from 1, so the first two need Level1View and Level2View.
inline std::string levelClass(unsigned levelIndex) {
    return fmt::format("com.vantorel.bonusgame.levels.Level{}View", levelIndex);
}

} // namespace vevizir::bonusgame
