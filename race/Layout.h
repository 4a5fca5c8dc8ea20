#pragma once

namespace kisa {
// Places on the race screen, in position units (1/15 px) unless named _px.
// The screen is 12000 x 9000 units; cars drive down their lanes and finish
// when their top edge passes the bottom edge.
namespace layout {

constexpr double ScreenW = 12000, ScreenH = 9000;
constexpr double FinishTop = 9000;

// Scenery, road, scenery: 0-280, 280-520, 520-800 px.
constexpr double T1Left = 0, TieLeft = 4200, T2Left = 7800;
constexpr double T1Width = 4200, TieWidth = 3600, T2Width = 4200;

// The cars, left lane the player, right lane the opponent: top-down
// pictures at their own size, centred in their lanes (a car without a
// picture keeps the default box).
constexpr double CarStartTop = 100;
constexpr double CarWidth = 750, CarHeight = 1050;  // 50 x 70 px
constexpr double Lane1Centre = 5100, Lane2Centre = 6900;  // 340 px, 460 px
constexpr double Car1Left = Lane1Centre - CarWidth / 2, Car2Left = Lane2Centre - CarWidth / 2;

// The light tree (45 x 140 px) between the lanes, sliding in from above.
constexpr double TreeLeft = 5662, TreeWidth = 675, TreeHeight = 2100;
constexpr double TreeStartTop = -2055;
constexpr double TreeHideCarTop = ScreenH / 8;  // 1125

// Dials: the rev counter Picture1 and the boost dial Turpo; needle pivots
// (Tikku, Tikku2) in pixels inside their dial.
constexpr int RevDialX_px = 12, RevDialY_px = 492, RevDialSize_px = 96;
constexpr int BoostDialX_px = 114, BoostDialY_px = 516, BoostDialSize_px = 72;
constexpr int NeedleX_px = 48, NeedleY_px = 48, NeedleLength_px = 33;
constexpr int BoostNeedleX_px = 36, BoostNeedleY_px = 36, BoostNeedleLength_px = 27;

// The four lamps inside the light tree, where its picture has their sockets.
constexpr int LampX_px = 10, LampY_px = 8, LampStep_px = 33, LampSize_px = 25;

// The flame shown just above the player's car (30 x 20 px).
constexpr double FlameWidth = 450, FlameHeight = 300;

}  // namespace layout

}  // namespace kisa
