#pragma once
// The change of season after the sixth league race day: drivers move between
// neighbouring series, the player's series follows the player's own move, the
// newspaper gets its front-page story, points start again from zero and the
// calendar turns to month 5 of the next year.
#include <string>

class Guard;
class Rnd;
struct Pelitilanne;

// How the player's season ended. The first of MM and the last of 3 Divisioona
// never move, yet get stories of their own.
enum class KaudenTulos { Pysyi, Ylos, Alas, Maailmanmestari, Viimeinen };

struct KaudenVaihdonTulos {
  KaudenTulos tulos = KaudenTulos::Pysyi;
  std::string juttu;  // the newspaper's front-page story
};

// How many stories an outcome has to choose from.
int juttujenMaara(KaudenTulos tulos);
// Story k (1 .. juttujenMaara) of an outcome about the player named `nimi`.
std::string kaudenJuttu(KaudenTulos tulos, int k, const std::string& nimi);

// Exchanges the last of each series with the first of the one below, from the
// top down, on the tables of the record (sorted by points: LataaSarjat has
// just run); moves `Divisioona` with the player; draws the story; sets every
// points cell to "0", `KaudenKisat` 0, `Kuukausi` 5 and `Vuosi` + 1. The
// player's rows are those named exactly `PelaajanNimi`. No file is touched.
KaudenVaihdonTulos vaihdaKausi(Pelitilanne& t, Rnd& r);

// vaihdaKausi, then the 28 roster files rewritten from the tables in their
// row order (each file a guarded step). The caller shows the newspaper with
// the story.
KaudenVaihdonTulos KaudenVaihto(Pelitilanne& t, Rnd& r, Guard& g);
