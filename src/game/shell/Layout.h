#pragma once

#include "engine/display/Geometry.h"

// Where the shell's holders stand. On the 960 x 640 stage that gives:
//
//   profile bar        (0, 0), 960 x 46, in front of the lobby and the slot
//   mainView           (0, 46), 960 x 594: the destination selector and the slot have their origin here
//     in the lobby     the backdrop is night sky down to y 470, where the posters and their arrows stand
//   footerView         (0, 451)
//     friends strip    (0, 471) at scale 1.1, so 873 x 154 of its own pixels reach the stage's right edge and foot;
//                      its window of tiles covers x 209-787, y 493-638
//     login panel      (0, 487), for a guest, in place of the strip
//     booster bar      (760, 46), in front of the slot; 200 wide, with its five rows between y 56 and y 506, since
//                      the spin button begins at y 524
//   tutorial, destination loader, main loader and login screen: (0, 0), 960 x 640, in this order from the back
namespace vevizir::shell::layout {

inline constexpr Point MAIN_VIEW{0, 46};
inline constexpr Point FOOTER{0, 451};

// In the footer
inline constexpr Point GAMESHOP_HOLDER{760, -405};
inline constexpr Point LEADERBOARD_BUTTON{210, 200};
inline constexpr Point LOGIN_PANEL{0, 36};
inline constexpr Point FRIENDS_STRIP_OFF_STAGE{1400, 20};
inline constexpr double FRIENDS_STRIP_SCALE = 1.1;

} // namespace vevizir::shell::layout
