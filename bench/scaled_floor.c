/* The floor of the running race in bench/idle-cpu.sh: a bare SDL program
 * that does what any software-rendered 800 x 600 game must do at the race's
 * pace (25 frames a second) and nothing more: a picture that changes every
 * frame, scaled once into the window (linear filtering, the window's own
 * pixel format, black letterbox bars) and presented. Full screen over the
 * whole display when PELVANTO2_WINDOWED=0, as the programs are. Says "ready"
 * on its output once the first frame is shown. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  const char* windowed = getenv("PELVANTO2_WINDOWED");
  const int full = windowed && strcmp(windowed, "0") == 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                   SDL_WINDOW_RESIZABLE);
  if (!w) return 1;
  if (full) {
    SDL_Rect b;
    SDL_GetDisplayBounds(0, &b);
    SDL_SetWindowPosition(w, b.x, b.y);
    SDL_SetWindowSize(w, b.w, b.h);
    SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) return 1;
  SDL_Texture* canvas =
      SDL_CreateTexture(r, SDL_GetWindowPixelFormat(w), SDL_TEXTUREACCESS_TARGET, 800, 600);
  if (!canvas) return 1;
  SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  Uint32 next = SDL_GetTicks();
  for (int frame = 0;; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    SDL_SetRenderTarget(r, canvas);
    SDL_SetRenderDrawColor(r, 20, 60, 20, 255);
    SDL_RenderClear(r);
    SDL_Rect car = {380, 500 - (frame * 4) % 500, 40, 80};
    SDL_SetRenderDrawColor(r, 200, 30, 30, 255);
    SDL_RenderFillRect(r, &car);
    SDL_SetRenderTarget(r, NULL);
    int ow, oh;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    const double sx = ow / 800.0, sy = oh / 600.0, s = sx < sy ? sx : sy;
    const int cw = (int)(800 * s), ch = (int)(600 * s);
    SDL_Rect dst = {(ow - cw) / 2, (oh - ch) / 2, cw, ch};
    SDL_Rect bars[4] = {{0, 0, ow, dst.y}, {0, dst.y + ch, ow, oh - dst.y - ch},
                        {0, dst.y, dst.x, ch}, {dst.x + cw, dst.y, ow - dst.x - cw, ch}};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    for (int i = 0; i < 4; ++i)
      if (bars[i].w > 0 && bars[i].h > 0) SDL_RenderFillRect(r, &bars[i]);
    SDL_RenderCopy(r, canvas, NULL, &dst);
    SDL_RenderPresent(r);
    if (frame == 0) {
      puts("ready");
      fflush(stdout);
    }
    next += 40;
    const Uint32 now = SDL_GetTicks();
    if (next > now) SDL_Delay(next - now);
  }
}
