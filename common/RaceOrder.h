#pragma once
// The race exchange: the order the career program hands the race program and
// the result it gets back, as files of the Data folder. One description of
// every file's lines, used by the career's launcher, the headless race and
// the tests' fixtures, so the two programs cannot drift apart.
//
// The order: vastus.tmp (the opponent), hajo.tmp (the car's condition),
// tiedot.tmp (the car's figures), sponssi.tmp (the sticker flag) and
// ratatiedot.tmp (the track). The pictures OmaAuto.tmp and OmaSpon.tmp and
// the music flag äänentaso.tmp are files of their own beside them.
// The result: voitto.tmp, ajettu.tmp, hajo.tmp.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Guard;

// Lines of files by their name in the Data folder.
using DataFiles = std::map<std::string, std::vector<std::string>>;

// The eight lines of `vastus.tmp`.
struct Vastustaja {
  std::string autoNimi;  // a car of the installation's `autot` folder; "" = invisible
  int hp = 0;
  int vaihteet = 0;
  double pito = 0;       // may carry a quarter: hp / 4 is not whole
  bool turbo = false;
  int putkisto = 0;      // exhaust sound volume
  int rajoitin = 0;
  int vali = 0;          // transmission ratio figure

  std::vector<std::string> lines() const;
  static Vastustaja read(const std::vector<std::string>& lines);
};

// The condition of engine, turbo, gearbox and tyres in percent (`hajo.tmp`).
struct Kunto {
  int moottori = 0, turbo = 0, vaihteisto = 0, renkaat = 0;

  std::vector<std::string> lines() const;
  static Kunto read(const std::vector<std::string>& lines);
  bool operator==(const Kunto&) const = default;
};

// The player's car as the race uses it: the 21 lines of `tiedot.tmp`.
struct KisaAuto {
  int Hp = 0;
  int Vaihteistoarvo = 0;
  int Pitoarvo = 0;
  int Tyhjäkäynti = 0;
  double Kiihtyvyys = 0;
  int Vaihteita = 0;
  int Vaihtoaika = 0;
  std::string Vaihteistotyyppi = "Auto";  // "Auto" or "Manual"
  bool Turbollinen = false;
  // Held as the race reads the line (a Double); written as the career's Single.
  double Ahtopaine = 0;
  int Rajoitin = 0;
  Kunto kunto;
  int Putkistoarvo = 0;
  std::string AaniTiedosto;
  std::string Rengasluokka = "r1";
  bool Lukkopera = false;
  int HuonoSäätö = 0;
  int Sytytys = 0;

  std::vector<std::string> lines() const;
  static KisaAuto read(const std::vector<std::string>& lines);
};

// The three lines of `ratatiedot.tmp`: scenery 1..8, road 1..5 (the whole
// part of its line) and the crowd's spacing span.
struct Rata {
  int maisema = 1;
  int tie = 1;
  double vali = 25;

  std::vector<std::string> lines() const;
  static Rata read(const std::vector<std::string>& lines);
};

struct RaceOrder {
  Vastustaja vastus;
  KisaAuto auto_;
  bool tarra = false;  // the sponsor sticker (OmaSpon.tmp) goes on the car
  Rata rata;

  // The order's files in the order the launcher writes them.
  static const std::array<const char*, 5>& fileNames();
  DataFiles files() const;
  // Reads an order back; a missing file is fault 53, a short one 62, a bad
  // value 13 or 6 (as the print-form readers throw them).
  static RaceOrder read(const DataFiles& files);
};

// Values of an order that a line-by-line reading could not take, named by
// their file and line (1-based). The race program holds such a value as an
// empty field: its panel shows nothing there and Alku refuses it.
class Lukematta {
 public:
  void lisaa(std::string_view tiedosto, int rivi) { rivit_.emplace(tiedosto, rivi); }
  void poista(std::string_view tiedosto, int rivi) { rivit_.erase({std::string(tiedosto), rivi}); }
  bool onko(std::string_view tiedosto, int rivi) const {
    return rivit_.count({std::string(tiedosto), rivi}) > 0;
  }
  bool empty() const { return rivit_.empty(); }

 private:
  std::set<std::pair<std::string, int>> rivit_;
};

// The race program's reading of an order: every line a guarded statement of
// its own, so that a bad line is reported through the guard and the lines
// after it are still read. A file that cannot be opened is reported once.
//
// A value whose line is missing or does not convert is listed in `lukematta`
// (its field is empty). The lines the race tests as text change their value
// only for the texts it knows and are never listed: the gearbox ("Auto",
// "Manual"), the turbo ("True", "False"), the tyre class ("r1" .. "r5"); the
// locked rear is on for "True" alone, the boost pressure is refused below 0
// (fault 380) and stays as it was, the engine sound is any text.
namespace riveittain {
using Lataa = std::function<std::vector<std::string>()>;
void lue(Vastustaja& v, const Lataa& vastus, Guard& g, Lukematta& lukematta);
void lue(KisaAuto& a, const Lataa& tiedot, Guard& g, Lukematta& lukematta);
// sponssi.tmp: the sticker goes on for the exact text "True" only.
bool tarra(const Lataa& sponssi, Guard& g);
}  // namespace riveittain

// `kisaaja.tmp`: who drives the race and in which car, for the records the
// race keeps. Two text lines; written beside the order, read by the race
// when present (a race without it keeps its records under empty names).
struct Kisaaja {
  std::string nimi;
  std::string autoNimi;

  std::vector<std::string> lines() const;
  static Kisaaja read(const std::vector<std::string>& lines);
  static constexpr const char* Tiedosto = "kisaaja.tmp";
};

// What the race program answers.
struct RaceResult {
  bool won = false;
  bool ended = true;  // ajettu.tmp: the race program has finished
  Kunto kunto;        // hajo.tmp as the race leaves it

  DataFiles files() const;
  static RaceResult read(const DataFiles& files);
};
