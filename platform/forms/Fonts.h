#pragma once
// Fonts and text for the window system: the screens' font faces mapped onto
// the Liberation fonts (same metrics), sized in points at 96 dpi, and text
// turned into textures that are kept while they are in use.
#include "platform/WindowOnly.h"
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace forms::text {

TTF_Font* font(const Font& f);
int pixelSize(double points);
// Width and height in pixels of one line.
void measure(const Font& f, std::string_view utf8, int& w, int& h);
int lineHeight(const Font& f);
// Average character width, the unit of print columns.
int columnWidth(const Font& f);
// Splits text into lines: at line feeds always, and at word boundaries when a
// line would be wider than wrapWidth (0 = no wrapping).
std::vector<std::string> wrap(const Font& f, std::string_view utf8, int wrapWidth);
// A texture of one line of text (cached); null for empty text.
SDL_Texture* line(SDL_Renderer* r, const Font& f, Color c, std::string_view utf8, int& w, int& h);
// One line of text rendered onto a new 32-bit surface (caller frees).
SDL_Surface* renderSurface(const Font& f, Color c, std::string_view utf8);
// Draws text lines inside a rectangle with the alignment; clip is applied by the caller.
void drawLines(SDL_Renderer* r, const Font& f, Color c, const std::vector<std::string>& lines,
               int x, int y, int w, Align align);
// Forget textures made for a renderer (when it is destroyed).
void dropTextures();

}  // namespace forms::text
