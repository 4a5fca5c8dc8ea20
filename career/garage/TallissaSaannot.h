#pragma once
// Cars kept in the garage: driving the car in use in (a whole car with its
// spare-parts stock goes into `Data\talli\<entry>.dat` and its picture into
// `<entry>.kuv`), driving a stored car out, and offering one for sale. The
// screen `Tallissa` wires its controls to these and shows the texts.
//
// The garage car file, one value a line in the print form:
//     1 the career's game number (TilanneNro; not read back)
//     2 Valmistusmaa  3 AutoHinta  4 Vuosimalli  5 AutoNimi  6 Paino
//     7 Vetotapa  8 the model name (AutoTiedosto)
//     9-22 OsaRaja[0..13]  23-36 Osa[0..13]  37-53 Tyostetty[0..16]
//    54 Rajoitin  55 Ahtopaine  56 Bensansyotto  57 Sytytys
//    58-61 MootHaj, VaihtHaj, TurbHaj, RenkHaj
//    62 spare parts minus one (-1 for none)  63... the spare parts in order
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/CarFiles.h"
#include "career/model/Pelitilanne.h"
#include "career/model/Tekstirivi.h"

class Guard;
class Rnd;

// Everything a garage car file holds.
struct TalliAuto {
  int TilanneNro = 0;
  AutoTiedot tiedot;         // identity, limits and fitted parts
  std::string AutoTiedosto;  // the model name
  std::array<bool, Tyostoja> Tyostetty{};
  int Rajoitin = 0;
  float Ahtopaine = 0;
  int Bensansyotto = 0;
  int Sytytys = 0;
  int MootHaj = 0, VaihtHaj = 0, TurbHaj = 0, RenkHaj = 0;
  std::vector<std::string> Varaosat;
  bool operator==(const TalliAuto&) const = default;
};

// ---- names and files ------------------------------------------------------------------------------
// The model name, 30 blanks (which push the number out of sight in the
// list) and a whole number 1..9999, so two cars of one model differ.
std::string talliNimi(const std::string& malli, Rnd& r);
std::string talliPolku(std::string_view nimi);      // "Data\talli\<entry>.dat"
std::string talliKuvaPolku(std::string_view nimi);  // "Data\talli\<entry>.kuv"
// A name of the model no listed entry and no file in `Data\talli` has yet
// (a hundred draws at most, then the last one).
std::string vapaaTalliNimi(const Pelitilanne& t, const std::string& malli, Rnd& r);
// Writes the picture and the file of entry `nimi`: both, or neither (a
// fault at the guard, false).
bool kirjoitaTalliAuto(const std::string& nimi, const Kuva& kuva, const TalliAuto& a, Guard& g);

// The car in use and the stock as a garage car.
TalliAuto talliAutoksi(const Pelitilanne& t);
std::vector<std::string> talliRiveiksi(const TalliAuto& a);
// Field by field under the guard; false when any line was missing or did not
// convert (a stock count beyond the file's end included).
bool talliRiveista(const std::vector<std::string>& rivit, TalliAuto& a, Guard& g);
// Reads `<entry>.dat`; false (the fault at the guard) when it is not whole.
bool lueTalliAuto(std::string_view nimi, TalliAuto& a, Guard& g);

// The entries of `TalliAutot` the garage lists, as indexes into it: those
// whose file starts with this career's game number. A file that is missing
// or unreadable is not listed (the entry stays in the career's list).
std::vector<int> listattavat(const Pelitilanne& t);

// ---- the preview ------------------------------------------------------------------------------------
// The lines shown beside the preview picture of a stored car.
Tekstirivit esittelyRivit(const TalliAuto& a);
// "Autoa työstetty": 7.14 % for each operation done, of the fourteen that
// count (boring the cylinders, the bigger fuel pump and the spare flag do not).
std::string tyostettyTeksti(const std::array<bool, Tyostoja>& tyostetty);

// ---- driving in -----------------------------------------------------------------------------------
enum class Sisaan { EiAutoa, Ajettu, Virhe };
inline constexpr const char* EiAutoaTalliin = "Ei sinulla ole autoa mitä ajaa talliin.";
// Writes the picture and the file of a new entry; only when both are written
// does the car leave use: the entry joins `TalliAutot`, the stock is emptied,
// the car is cleared (conditions and settings stay) and the player's roster
// row is rewritten. A file that cannot be written goes to the guard and
// leaves the career as it was (Virhe).
Sisaan ajaTalliin(Pelitilanne& t, Rnd& r, Guard& g);

// ---- driving out ----------------------------------------------------------------------------------
enum class Ulos { TalliTyhja, EiValittu, AutoKaytossa, EiKuvaa, VanhojaOsia, Virhe, Ajettu };
const char* ulosTeksti(Ulos u);
// Drives the stored car at `valittu` (an index of `TalliAutot`, -1 = none)
// out with the preview's picture: the refusals in the order the player meets
// them, then every field of the file (line 1 aside) comes back, the stock is
// filled from it, the entry leaves the list (the file stays on disk), the
// roster row is rewritten and the market draws its part advertisements. A
// file that is not whole goes to the guard and changes nothing (Virhe).
Ulos ajaUlos(Pelitilanne& t, int valittu, const Kuva& kuva, Guard& g);
// The fields of a garage car into the career record (the car in use and the
// stock); the picture and the lists are the caller's.
void palautaAuto(Pelitilanne& t, const TalliAuto& a);

// ---- offering for sale ----------------------------------------------------------------------------
inline constexpr const char* EiAutojaMyytavaksi = "Sinulla ei ole yhtään autoa tallissa";
inline constexpr const char* ValitseMyytava = "Valits ensin minkä auton asetat myytäväksi";
inline constexpr const char* MyyntiOtsikko = "Laita auto myyntiin";

struct MyyntiEhdotus {
  long long hinta = 0;
  int puuttuu = 0;  // missing parts among the nine that lower the price
};
// Seven tenths of the purchase price, less for each missing engine, head,
// camshaft, carburettor, gearbox, exhaust pipe, rims, tyres and chassis and
// for a worn engine or gearbox; rounded down once, at the end.
MyyntiEhdotus myyntiEhdotus(const TalliAuto& a);
// The question with the price: the wording follows how much is missing.
std::string myyntiKysymys(const MyyntiEhdotus& e);
// The entry and its price join the cars on sale; the car stays in the garage.
void asetaMyyntiin(Pelitilanne& t, const std::string& nimi, const MyyntiEhdotus& e);
