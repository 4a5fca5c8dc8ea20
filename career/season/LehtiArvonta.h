#pragma once
// The newspaper page drawn around the season's front-page story each time the
// page is opened: date, masthead, advertisement, a second story with its
// picture and the front-page picture. The front-page story itself comes from
// the season change (KaudenVaihto.h) and is not touched here.
#include <string>

class Rnd;

struct LehtiSivu {
  std::string paivays;      // "d . month . year"
  std::string otsikko;      // masthead
  std::string mainos;       // advertisement line
  int juttuNro = 0;         // which of the 16 second stories, 1..16
  std::string juttu;        // second story
  std::string juttuKuva;    // its picture, inside the installation
  std::string etusivunKuva; // front-page picture, inside the installation
};

inline constexpr int LehdenJuttuja = 16;

// Draws a page for the career's month and year, in the page's order: day,
// masthead, advertisement, second story (its number, then the picture's and
// the text's own draws), front-page picture.
LehtiSivu lehdenArvonta(int kuukausi, int vuosi, Rnd& r);

// Second story k (1..16) with its own draws, for tests of a chosen story.
void arvoJuttu(int k, Rnd& r, LehtiSivu& sivu);
