#pragma once
// The whole content of the installation, as a list of independent jobs.
// Each job writes its own files and draws only from its own random stream,
// so the jobs may run in any order on any number of threads and still give
// the same bytes for the same seed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Installation.h"

namespace content {

class Picture;

struct Job {
  std::string name;
  std::function<void(Installation&)> run;
};
using Jobs = std::vector<Job>;

// Every job of the installation, in a fixed order.
Jobs allJobs();
// Runs the jobs on `threads` workers; rethrows the first failure.
void runJobs(Installation& inst, const Jobs& jobs, int threads);
// Generates everything into `gameDir`.
void generateAll(Installation& inst, int threads = 2);

// A picture saved under its name, in the encoding its extension asks for.
void save(Installation& inst, std::string_view path, const Picture& pic);
// A JPEG at the highest quality, for masks combined bit by bit.
void saveExact(Installation& inst, std::string_view path, const Picture& pic);
// A transparent sprite as the pair the screens combine by AND and OR: the
// mask (white background, black shape) and the image (the shape on black).
// Pixels at least half covered belong to the shape.
void saveSpritePair(Installation& inst, std::string_view maskPath, std::string_view imagePath,
                    Picture& sprite);

// The parts of the installation (one file of the generator each).
void addCatalogueJobs(Jobs& jobs);
void addDataListJobs(Jobs& jobs);
void addCarParkJobs(Jobs& jobs);
void addBackgroundJobs(Jobs& jobs);
void addPanelJobs(Jobs& jobs);
void addPageJobs(Jobs& jobs);
void addPartPictureJobs(Jobs& jobs);
void addSceneryJobs(Jobs& jobs);
void addSpriteJobs(Jobs& jobs);
void addRaceScreenJobs(Jobs& jobs);
void addNewspaperJobs(Jobs& jobs);
void addVenueJobs(Jobs& jobs);
void addSponsorJobs(Jobs& jobs);
void addButtonJobs(Jobs& jobs);
void addEngineSoundJobs(Jobs& jobs);
void addRaceEffectJobs(Jobs& jobs);
void addMenuSoundJobs(Jobs& jobs);
void addMusicJobs(Jobs& jobs);
void addIconJobs(Jobs& jobs);

// The sizes of the game's icon, kuvat\kuvake\pelvanto2-N.png.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace content
