#pragma once
// Basic values of the window system: colours, fonts, units, keys.
#include "platform/WindowOnly.h"
#include <cstdint>
#include <string>

namespace forms {

// Colours are kept as the game's files and screens write them: 0x00BBGGRR
// (red in the low byte), so "colour value 128" is dark red.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
  return Color(r & 255) | (Color(g & 255) << 8) | (Color(b & 255) << 16);
}
constexpr int redOf(Color c) { return c & 255; }
constexpr int greenOf(Color c) { return (c >> 8) & 255; }
constexpr int blueOf(Color c) { return (c >> 16) & 255; }
namespace colors {
constexpr Color Black = 0x000000, White = 0xFFFFFF, Red = 0x0000FF, Green = 0x00FF00,
                Blue = 0xFF0000, Yellow = 0x00FFFF, DarkRed = 0x000080, Gray = 0xC0C0C0,
                DarkGray = 0x808080, ButtonFace = 0xC8D0D4, WindowText = 0x000000,
                Window = 0xFFFFFF, Highlight = 0x6A240A;
}

// The screen is 800 x 600 pixels; position units (twips) are 1/15 pixel.
constexpr int TwipsPerPixel = 15;
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr double toPixels(double twips) { return twips / TwipsPerPixel; }
constexpr double toTwips(double pixels) { return pixels * TwipsPerPixel; }

enum class ScaleMode { Twips, Pixels };

struct Font {
  std::string face = "MS Sans Serif";  // mapped onto the Liberation fonts
  double points = 8.25;                // 96 dpi: pixels = points * 96 / 72
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };

enum class MousePointer { Default, Arrow, Hand, Custom, Hidden };

// Key codes are the classic Windows virtual key codes (Up 38, Space 32, Esc 27,
// Shift 16, Enter 13, 'A'..'Z' 65..90, '0'..'9' 48..57, F1 112 ...).
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Alt = 18, Pause = 19,
              CapsLock = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
              Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              F1 = 112, NumLock = 144, ScrollLock = 145;
}
// Shift state bits passed with key and mouse events.
namespace shiftbits {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}
namespace buttons {
constexpr int Left = 1, Right = 2, Middle = 4;
}

}  // namespace forms
