/*
 * Turns the screens' font descriptions into SDL_ttf fonts and text textures. family() reduces a
 * face name to Serif, Sans or Mono, fontFile() asks fontconfig for the matching file, and font()
 * opens and keeps one TTF_Font per family, pixel size and style. Measuring and wrapping go through
 * font(), and line() renders text into textures cached per renderer, which drawLines() then
 * places. Textures from line() stay owned by the cache and are destroyed when trimmed, when
 * another renderer asks for one, or by dropTextures().
 */
#include "platform/forms/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/Diagnostics.h"
#include "platform/files.h"

namespace forms::text {
namespace {

// These are substring tests on the folded name. A face folded to "ms sans serif" does not start
// with "serif" and has no mono marker, so it maps to Sans, while "times new roman" maps to Serif.
std::string family(const std::string& face) {
  const std::string f = files::foldCase(face);
  if (f.find("times") != std::string::npos || f.find("serif") == 0 || f.find("georgia") != std::string::npos ||
      f.find("roman") != std::string::npos || f == "liberation serif")
    return "Serif";
  if (f.find("courier") != std::string::npos || f.find("mono") != std::string::npos ||
      f.find("console") != std::string::npos || f.find("fixedsys") != std::string::npos)
    return "Mono";
  return "Sans";
}

// The file of a Liberation face, found through fontconfig (so on any
// distribution, wherever it keeps its fonts). Fontconfig answers with its
// nearest match when the family is missing; that one is used and named once,
// since the screens were laid out for Liberation's metrics.
std::string fontFile(const Font& f) {
  const std::string wanted = "Liberation " + family(f.face);
  // The memo is keyed by family and style only, so every size of one face shares a file. A lookup
  // that throws stores nothing, so the next call asks fontconfig again.
  static std::map<std::tuple<std::string, bool, bool>, std::string> found;
  const auto key = std::make_tuple(wanted, f.bold, f.italic);
  if (auto it = found.find(key); it != found.end()) return it->second;
  if (!FcInit()) throw std::runtime_error("fontconfig ei käynnistynyt: fontteja ei löydy");
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, f.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, f.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file, matchedFamily;
  if (match) {
    FcChar8* s = nullptr;
    // The strings point into the match pattern, so they are copied before it is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch) file = reinterpret_cast<const char*>(s);
    if (FcPatternGetString(match, FC_FAMILY, 0, &s) == FcResultMatch) matchedFamily = reinterpret_cast<const char*>(s);
    FcPatternDestroy(match);
  }
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec))
    throw std::runtime_error("fonttia \"" + wanted +
                             "\" ei löytynyt (fontconfig ei löytänyt yhtään fonttia); asenna Liberation-fontit "
                             "(Debian ja Ubuntu: fonts-liberation2, Fedora: liberation-fonts, Arch: ttf-liberation)");
  static bool told = false;
  // std::exchange sets told on the first mismatch, so the fallback is reported once per process,
  // for whichever font meets it first.
  if (!files::sameName(matchedFamily, wanted) && !std::exchange(told, true))
    diagnostics::report("fonttia \"" + wanted + "\" ei ole; tekstit näytetään fontilla \"" + matchedFamily +
                        "\" (asenna Liberation-fontit)");
  return found[key] = file;
}

using FontKey = std::tuple<std::string, int, bool, bool, bool>;
// Keyed by family rather than face, so faces that map to the same family and size share one opened
// font.
std::map<FontKey, TTF_Font*> fonts;

struct CachedText {
  SDL_Texture* tex;
  int w, h;
  std::uint64_t used;
};
std::unordered_map<std::string, CachedText> textures;
// Cached textures belong to one renderer; line() drops them all when a different renderer asks.
SDL_Renderer* textureOwner = nullptr;
std::uint64_t useClock = 0;

void ensureTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

// Keep the cache bounded: drop the least recently used half when it is full.
void trimCache() {
  if (textures.size() < 1500) return;
  std::vector<std::uint64_t> uses;
  for (auto& [k, v] : textures) uses.push_back(v.used);
  std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
  const auto cut = uses[uses.size() / 2];
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.used <= cut) {
      SDL_DestroyTexture(it->second.tex);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Color sdlColor(Color c) { return SDL_Color{Uint8(redOf(c)), Uint8(greenOf(c)), Uint8(blueOf(c)), 255}; }

}  // namespace

// Converts at 96 px per 72 pt: 12 pt gives 16 px and 8.25 pt gives 11 px, and tiny sizes clamp to
// 1.
int pixelSize(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

TTF_Font* font(const Font& f) {
  ensureTtf();
  FontKey key{family(f.face), pixelSize(f.points), f.bold, f.italic, f.underline};
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  TTF_Font* ttf = TTF_OpenFont(fontFile(f).c_str(), std::get<1>(key));
  if (!ttf) throw std::runtime_error(TTF_GetError());
  // Bold and italic come from the file fontconfig chose; only underline is applied as a rendering
  // style.
  TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
  int style = TTF_STYLE_NORMAL;
  if (f.underline) style |= TTF_STYLE_UNDERLINE;
  TTF_SetFontStyle(ttf, style);
  fonts[key] = ttf;
  return ttf;
}

void measure(const Font& f, std::string_view s, int& w, int& h) {
  w = 0;
  // The height is the line skip even for empty text, so an empty line still takes a full line's
  // height.
  h = lineHeight(f);
  if (s.empty()) return;
  TTF_SizeUTF8(font(f), std::string(s).c_str(), &w, nullptr);
}

int lineHeight(const Font& f) { return TTF_FontLineSkip(font(f)); }

int columnWidth(const Font& f) {
  int w = 0;
  TTF_SizeUTF8(font(f), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", &w, nullptr);
  // Takes the average over 52 letters, rounded to nearest: a width of 390 px is 7.5 per letter and
  // gives 8.
  return std::max(1, (w + 26) / 52);
}

namespace {
// Wrapping the same caption at the same width happens every frame: keep the
// answers (bounded, dropped whole when full).
std::unordered_map<std::string, std::vector<std::string>> wrapCache;

std::vector<std::string> wrapUncached(const Font& f, std::string_view s, int wrapWidth) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = s.find('\n', start);
    std::string_view para = s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (wrapWidth <= 0) {
      out.emplace_back(para);
    } else {
      // Greedy word wrap that keeps runs of blanks (indented lines stay
      // indented); a single word wider than the line stays whole.
      std::string lineText;
      bool first = true, hasInk = false;
      std::size_t i = 0;
      for (;;) {
        std::size_t sp = para.find(' ', i);
        std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
        std::string candidate = first ? std::string(word) : lineText + " " + std::string(word);
        int w, h;
        measure(f, candidate, w, h);
        // A line breaks only when it already holds non-blank text and the word is not empty.
        // Blanks become empty words, so "  a" keeps its two leading spaces, and blanks never start
        // a new line on their own.
        if (!first && hasInk && !word.empty() && w > wrapWidth) {
          out.push_back(lineText);
          lineText = std::string(word);
        } else {
          lineText = candidate;
        }
        hasInk = lineText.find_first_not_of(' ') != std::string::npos;
        first = false;
        if (sp == std::string_view::npos) break;
        i = sp + 1;
      }
      // Each paragraph yields at least one line, so "a\n" becomes "a" followed by an empty line.
      out.push_back(lineText);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}
}  // namespace

std::vector<std::string> wrap(const Font& f, std::string_view s, int wrapWidth) {
  // The key joins face, pixel size, bold and italic, width and text with 0x1f separators;
  // underline is not part of it.
  std::string key = f.face + '\x1f' + std::to_string(pixelSize(f.points)) + '\x1f' +
                    char('0' + f.bold + 2 * f.italic) + '\x1f' + std::to_string(wrapWidth) + '\x1f' + std::string(s);
  auto it = wrapCache.find(key);
  if (it != wrapCache.end()) return it->second;
  // Past 4000 entries the whole map is cleared at once, not trimmed.
  if (wrapCache.size() > 4000) wrapCache.clear();
  return wrapCache.emplace(std::move(key), wrapUncached(f, s, wrapWidth)).first->second;
}

SDL_Surface* renderSurface(const Font& f, Color c, std::string_view s) {
  if (s.empty()) return nullptr;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font(f), std::string(s).c_str(), sdlColor(c));
  if (!raw) return nullptr;
  // Converts to ARGB8888 so callers always get one fixed pixel format, whatever SDL_ttf produced.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return conv;
}

SDL_Texture* line(SDL_Renderer* r, const Font& f, Color c, std::string_view s, int& w, int& h) {
  w = h = 0;
  if (s.empty()) return nullptr;
  if (textureOwner != r) {
    dropTextures();
    textureOwner = r;
  }
  // Unlike the key in wrap(), this key includes underline and the colour.
  std::string key = family(f.face) + '\x1f' + std::to_string(pixelSize(f.points)) + '\x1f' +
                    char('0' + f.bold + 2 * f.italic + 4 * f.underline) + '\x1f' + std::to_string(c) + '\x1f' +
                    std::string(s);
  auto it = textures.find(key);
  if (it == textures.end()) {
    // Only a miss trims, and it does so before inserting, so the texture about to be returned is
    // never among those destroyed.
    trimCache();
    SDL_Surface* surf = renderSurface(f, c, s);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    CachedText ct{tex, surf->w, surf->h, 0};
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    it = textures.emplace(std::move(key), ct).first;
  }
  it->second.used = ++useClock;
  w = it->second.w;
  h = it->second.h;
  return it->second.tex;
}

void drawLines(SDL_Renderer* r, const Font& f, Color c, const std::vector<std::string>& lines, int x, int y,
               int w, Align align) {
  const int lh = lineHeight(f);
  for (const auto& l : lines) {
    int tw, th;
    if (SDL_Texture* t = line(r, f, c, l, tw, th)) {
      int tx = x;
      if (align == Align::Center) tx = x + (w - tw) / 2;
      if (align == Align::Right) tx = x + w - tw;
      SDL_Rect dst{tx, y, tw, th};
      SDL_RenderCopy(r, t, nullptr, &dst);
    }
    // Every line advances by the line height, including empty lines that draw nothing.
    y += lh;
  }
}

void dropTextures() {
  for (auto& [k, v] : textures) SDL_DestroyTexture(v.tex);
  textures.clear();
}

}  // namespace forms::text
