#pragma once
// The drawn backgrounds of the screens, grouped by where they are set
// (indoor rooms, outdoor scenes, flat pages and panels). Each takes the seed
// of its own random stream.
#include <cstdint>

#include "content/Picture.h"

namespace content {

// A destination screen beside the hub is 9755 twips wide: 650 pixels.
constexpr int kScreenW = 650, kScreenH = 600;

// Indoors.
Picture garage(std::uint32_t seed);
Picture showroom(std::uint32_t seed);
Picture partsShop(std::uint32_t seed);
Picture machineShop(std::uint32_t seed);
Picture fittingBay(std::uint32_t seed);
Picture office(std::uint32_t seed);
Picture storageHall(std::uint32_t seed);
Picture archiveRoom(std::uint32_t seed);
Picture dynoRoom(std::uint32_t seed);
Picture clubhouse(std::uint32_t seed);

// Outdoors.
Picture startScreen(std::uint32_t seed);
Picture competitions(std::uint32_t seed);
Picture venueAnnouncement(std::uint32_t seed);
Picture nightMeet(std::uint32_t seed);
Picture raceDay(std::uint32_t seed);

}  // namespace content
