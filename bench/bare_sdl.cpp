// The bare SDL program the programs' start-up is measured against: the same
// window, renderer and 800 x 600 canvas the window system makes, one cleared
// frame presented, and the end. bench/career.sh times it as a whole process.
//
//   cmake --build build --target bench_bare_sdl && build/bench/bench_bare_sdl
#include <SDL.h>

#include <cstdlib>
#include <string>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 1;
  const char* ikkunassa = std::getenv("PELVANTO2_WINDOWED");
  const bool windowed = ikkunassa && *ikkunassa && std::string(ikkunassa) != "0";
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                   SDL_WINDOW_RESIZABLE | (windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP));
  if (!w) return 1;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) return 1;
  SDL_Texture* canvas = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
  SDL_SetRenderTarget(r, canvas);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, canvas, nullptr, nullptr);
  SDL_RenderPresent(r);
  SDL_Quit();
  return 0;
}
