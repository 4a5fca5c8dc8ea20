#pragma once
// Materials for room surfaces, as functions of surface coordinates in metres.
#include <cstdint>

#include "content/Room.h"

namespace content {

// Cast concrete with saw-cut joints every `joint` metres and oil stains.
Surface concreteFloor(Color base, double joint, std::uint32_t seed);
// Square tiles of two colours (a checkerboard when they differ), polished.
Surface tileFloor(Color a, Color b, double size, std::uint32_t seed);
// A painted wall, two-tone: `lower` up to `split` metres, `upper` above.
Surface paintedWall(Color lower, Color upper, double split, std::uint32_t seed);
Surface brickWall(Color brick, Color mortar, std::uint32_t seed);
// Corrugated sheet metal with vertical ribs.
Surface corrugated(Color base, std::uint32_t seed);
// Vertical boards (a wooden wall or panelling).
Surface boards(Color base, double width, std::uint32_t seed);
// A ceiling with rows of fluorescent tubes running in depth.
Surface tubeCeiling(Color base, double rowSpacing, std::uint32_t seed);
Surface plainCeiling(Color base, std::uint32_t seed);
// Brown hardboard with a grid of holes, for hanging tools.
Surface pegboardWall(std::uint32_t seed);

}  // namespace content
