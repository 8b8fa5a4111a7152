/// The order in which the children of the play scene are drawn.
#pragma once

namespace play_z {

inline constexpr int kBackground = 0;
inline constexpr int kPit = 1;
inline constexpr int kSelection = 1;
inline constexpr int kIce = 2;
inline constexpr int kUnderDots = 3;
inline constexpr int kDot = 4;
inline constexpr int kWall = 4;
inline constexpr int kMark = 5;
inline constexpr int kEffect = 5;
inline constexpr int kHud = 6;
inline constexpr int kBanner = 6;
inline constexpr int kHudFront = 7;
inline constexpr int kMenu = 10;
inline constexpr int kFlying = 12;
inline constexpr int kGuide = 20;
inline constexpr int kMissionTips = 99999999;

}  // namespace play_z
