// Tiles every picture of an installation folder into one PNG, each with its
// name under it, so the whole content can be looked over at a glance.
// Usage: contact-sheet <game dir> <out.png> [name filter] [cell size]
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static bool isPicture(const fs::path& p) {
  std::string e = p.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), ::tolower);
  return e == ".jpg" || e == ".bmp" || e == ".car" || e == ".png" || e == ".gif";
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <game dir> <out.png> [filter] [cell]\n", argv[0]);
    return 2;
  }
  fs::path root = argv[1];
  std::string filter = argc > 3 ? argv[3] : "";
  int cell = argc > 4 ? std::atoi(argv[4]) : 160;
  std::vector<fs::path> pictures;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && isPicture(e.path()) &&
        fs::relative(e.path(), root).string().find(filter) != std::string::npos)
      pictures.push_back(e.path());
  std::sort(pictures.begin(), pictures.end());
  if (pictures.empty()) {
    std::fprintf(stderr, "no pictures under %s\n", root.c_str());
    return 1;
  }
  const int label = 26, pad = 6;
  int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(pictures.size() * 1.4))));
  int rows = static_cast<int>((pictures.size() + cols - 1) / cols);
  int cw = cell + pad, ch = cell + label + pad;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cw + pad, rows * ch + pad);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.22, 0.22, 0.24);
  cairo_paint(cr);
  int failures = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    int x = pad + static_cast<int>(i % cols) * cw, y = pad + static_cast<int>(i / cols) * ch;
    std::string name = fs::relative(pictures[i], root).string();
    SDL_Surface* s = IMG_Load(pictures[i].c_str());
    if (!s) {
      ++failures;
      cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
      cairo_rectangle(cr, x, y, cell, cell);
      cairo_fill(cr);
    } else {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      cairo_surface_t* img = cairo_image_surface_create_for_data(
          static_cast<unsigned char*>(argb->pixels), CAIRO_FORMAT_RGB24, argb->w, argb->h, argb->pitch);
      double k = std::min(1.0 * cell / argb->w, 1.0 * cell / argb->h);
      if (k > 4) k = std::floor(k);
      cairo_save(cr);
      cairo_translate(cr, x + (cell - argb->w * k) / 2, y + (cell - argb->h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), k > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(img);
      name += " " + std::to_string(s->w) + "x" + std::to_string(s->h);
      SDL_FreeSurface(argb);
      SDL_FreeSurface(s);
    }
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    std::string line1 = name, line2;
    if (name.size() > 30) {
      auto cut = name.rfind('/', 30);
      if (cut == std::string::npos) cut = 30;
      line1 = name.substr(0, cut + 1);
      line2 = name.substr(cut + 1);
    }
    cairo_move_to(cr, x, y + cell + 11);
    cairo_show_text(cr, line1.c_str());
    cairo_move_to(cr, x, y + cell + 22);
    cairo_show_text(cr, line2.c_str());
  }
  cairo_surface_write_to_png(sheet, argv[2]);
  std::printf("%zu pictures (%d unreadable) -> %s\n", pictures.size(), failures, argv[2]);
  cairo_destroy(cr);
  cairo_surface_destroy(sheet);
  return failures ? 1 : 0;
}
