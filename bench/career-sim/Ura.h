#pragma once
// One simulated career: the career's own rules (new career, dealer, race
// days, season change) and the race program's own race run headless, with a
// strategy deciding what a player would do between race days.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sim {

enum class Strategia { Idle, Halvin, Jarkeva, Asiantuntija };
enum class Vaikeus { Helppo, Normaali, Vaikea };

const char* nimi(Strategia s);
const char* nimi(Vaikeus v);
float aloitusraha(Vaikeus v);

struct Kausi {
  std::string sarja;       // the series raced this season
  int erat = 0, voitot = 0;  // heats raced and won
  int kierros1Erat = 0, kierros1Voitot = 0;
  int paivat = 0, paivaVoitot = 0;  // race days and race days won
  float rahaLopussa = 0;
  float parannuksiin = 0;           // money spent on the car between race days
  int hpLopussa = 0;                // the power figure at the season's end
  std::vector<std::string> ostot;  // parts bought and machining done
  std::string sarjaSeuraavaksi;  // after the season change
  std::string autoksi;           // the car changed to before the season, if any
};

struct UranTulos {
  std::string auto_;  // the car bought first
  std::vector<std::string> autot;  // every car bought, in order
  std::vector<Kausi> kaudet;
  bool konkurssi = false;  // money below zero, or no car and no money for one
  int virheet = 0;         // faults the rules or the race met
};

struct Asetukset {
  Strategia strategia = Strategia::Jarkeva;
  Vaikeus vaikeus = Vaikeus::Normaali;
  int kaudet = 10;
  std::uint64_t siemen = 1;
};

// The installation's data, cars and sponsor logos copied to a new scratch
// folder (in /dev/shm where there is one), for careers to play in: the other
// pictures stay out, since nothing is drawn. The caller removes it.
std::filesystem::path raaputus(const std::filesystem::path& peli);

// Plays one career in the installation folder that files:: points at (a
// scratch copy: its rosters and saves are rewritten).
UranTulos pelaaUra(const Asetukset& a);

// The dealer's cars as a player finds them on the strip: price, the power
// figure and the share of races won against rivals of a given horsepower, and
// what each becomes when a sum is spent on it by power per coin.
struct AutonArvio {
  std::string nimi;
  int hinta = 0, vuosi = 0, hp = 0, vaihteet = 0;
  std::string laatikko;
  std::vector<int> voitot;  // out of `kertoja`, per rival in `hpt`
  std::vector<int> mahdollisuudet;  // the power figure after upgrades, per sum in `rahat`
};
// `rahat`: the money left for upgrades after the car is bought.
std::vector<AutonArvio> arvioiAutot(const std::vector<int>& hpt, int kertoja,
                                    const std::vector<float>& rahat);

// The series from the bottom up: 0 = "3 Divisioona" .. 6 = "MM".
int sarjanTaso(const std::string& sarja);

}  // namespace sim
