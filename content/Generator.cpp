/*
 * Picture-saving helpers and the job runner. allJobs gathers every part's jobs in one fixed order.
 * runJobs shares them out through an atomic counter between the calling thread and threads-1 extra
 * threads, keeps the first exception, and rethrows it once every worker has joined.
 */
#include "content/Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "content/Picture.h"

namespace content {

void save(Installation& inst, std::string_view path, const Picture& pic) {
  // encodeFor picks the encoding from the path.
  inst.write(path, pic.encodeFor(std::string(path)), Kind::Picture);
}

void saveExact(Installation& inst, std::string_view path, const Picture& pic) {
  inst.write(path, pic.jpeg(100), Kind::Picture);
}

void saveSpritePair(Installation& inst, std::string_view maskPath, std::string_view imagePath,
                    Picture& sprite) {
  Picture mask(sprite.width(), sprite.height()), image(sprite.width(), sprite.height());
  std::uint32_t* src = sprite.beginPixels();
  std::uint32_t* m = mask.beginPixels();
  std::uint32_t* im = image.beginPixels();
  // All three pictures are indexed with the sprite's stride, so they must share it.
  int stride = sprite.stridePixels();
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x) {
      std::uint32_t p = src[y * stride + x];
      std::uint32_t a = p >> 24;
      // Alpha 128 or more is shape. Alpha 127 gives a white mask pixel and a black image pixel.
      bool shape = a >= 128;
      m[y * stride + x] = shape ? 0xFF000000u : 0xFFFFFFFFu;
      if (!shape) {
        im[y * stride + x] = 0xFF000000u;
        continue;
      }
      // Undo the premultiplication so edge pixels keep their full colour.
      auto ch = [&](int shift) { return std::min(255u, ((p >> shift) & 255u) * 255u / a); };
      // With a = 128, a channel value of 64 becomes 64*255/128 = 127; min caps any result above
      // 255.
      im[y * stride + x] = 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  // Pixel access ends on all three before either picture is saved.
  sprite.endPixels();
  mask.endPixels();
  image.endPixels();
  save(inst, maskPath, mask);
  save(inst, imagePath, image);
}

Jobs allJobs() {
  Jobs jobs;
  // The slowest jobs first, so the two workers finish together.
  addMusicJobs(jobs);
  addEngineSoundJobs(jobs);
  addBackgroundJobs(jobs);
  addSceneryJobs(jobs);
  addNewspaperJobs(jobs);
  addCarParkJobs(jobs);
  addPanelJobs(jobs);
  addPageJobs(jobs);
  addPartPictureJobs(jobs);
  addSpriteJobs(jobs);
  addRaceScreenJobs(jobs);
  addVenueJobs(jobs);
  addSponsorJobs(jobs);
  addButtonJobs(jobs);
  addRaceEffectJobs(jobs);
  addMenuSoundJobs(jobs);
  addCatalogueJobs(jobs);
  addDataListJobs(jobs);
  addIconJobs(jobs);
  return jobs;
}

void runJobs(Installation& inst, const Jobs& jobs, int threads) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto worker = [&] {
    // Each index goes to exactly one worker; a worker stops once the counter passes the job count.
    for (std::size_t i; (i = next++) < jobs.size();) {
      try {
        jobs[i].run(inst);
      } catch (...) {
        std::lock_guard lock(failureMutex);
        // Only the first failure is kept; later ones are dropped, and the remaining jobs still
        // run.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  // The caller is itself a worker, so threads of 1 or less runs everything on the calling thread.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  // Rethrown only after every thread has joined.
  if (failure) std::rethrow_exception(failure);
}

void generateAll(Installation& inst, int threads) { runJobs(inst, allJobs(), threads); }

}  // namespace content
