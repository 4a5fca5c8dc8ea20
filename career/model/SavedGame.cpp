/*
 * Names, writes, reads and previews saved careers in Data\tilanteet, where one save is a .sav of
 * print-form lines, a .lai holding the loan and a .kuv holding the car picture; the career number
 * file is kept here too. The writer and the reader both walk tilanteenKentat, so the field order
 * lives in one place, after a first line that flags whether a car is in use. Most file steps run
 * inside Guard::step, which reports success as a bool. Loading fills a copy, checks limits and the
 * loan, and only then replaces the career.
 */
#include "career/model/SavedGame.h"

#include <climits>

#include "career/model/Pelitilanne.h"
#include "career/model/TilanteenRajat.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Kansio = "Data\\tilanteet";
constexpr const char* TilanneNroTiedosto = "Data\\TilanneNro.dat";

fs::path turvallinen(std::string_view designPolku, std::string_view nimi) {
  // The name is checked before any path is built, so a name with a forbidden character fails with
  // BadFileName before any file is touched.
  if (!files::isSafeName(nimi)) throw Fault(fault::BadFileName, std::string(nimi));
  return files::resolve(designPolku);
}

// ---- the field list ----------------------------------------------------------------------------

// Lines 2 to the end in file order, walked by the writer and the reader
// alike, so the two cannot drift apart. T is Pelitilanne or const
// Pelitilanne; K has text, whole, single, truth and list for each kind.
template <class T, class K>
void tilanteenKentat(T& t, K& k) {
  k.single(t.Raha);
  k.text(t.PelaajanNimi);
  k.whole(t.Kuukausi);
  k.whole(t.Vuosi);
  k.text(t.Vuodenaika);
  k.whole(t.KaudenKisat);
  k.whole(t.SponMaksu);
  k.whole(t.SponBonus);
  k.whole(t.AutojaYhteensa);
  k.whole(t.Hp);
  k.whole(t.Vaihteistoarvo);
  k.whole(t.Pitoarvo);
  k.whole(t.Scrollaus);
  k.text(t.Divisioona);
  k.text(t.AutoNimi);
  k.text(t.AutoTiedosto);
  k.text(t.Vetotapa);
  k.whole(t.Paino);
  k.whole(t.Vuosimalli);
  k.whole(t.AutoHinta);
  k.text(t.Valmistusmaa);
  k.truth(t.Varalla);
  k.whole(t.TilanneNro);
  // The start of a garage car file again; on loading these win.
  k.text(t.Valmistusmaa);
  k.whole(t.AutoHinta);
  k.whole(t.Vuosimalli);
  k.text(t.AutoNimi);
  k.whole(t.Paino);
  k.text(t.Vetotapa);
  k.text(t.AutoTiedosto);
  for (auto& raja : t.OsaRaja) k.whole(raja);
  for (auto& osa : t.Osa) k.text(osa);
  for (auto&& tehty : t.Tyostetty) k.truth(tehty);
  k.whole(t.Rajoitin);
  k.single(t.Ahtopaine);
  k.whole(t.Bensansyotto);
  k.whole(t.Sytytys);
  k.whole(t.MootHaj);
  k.whole(t.VaihtHaj);
  k.whole(t.TurbHaj);
  k.whole(t.RenkHaj);
  // Rivals are written row by row, each of the four columns across all series before the next
  // column; changing the loop nesting changes the file layout.
  for (int r = 0; r < SarjanKuljettajat; ++r)
    for (int c = 0; c < 4; ++c)
      for (int s = 0; s < SarjojenMaara; ++s) k.text(t.Kilpailijat[s][r][c]);
  k.list(t.Varaosat);
  k.list(t.MyytavatOsat);
  k.list(t.MyytavatAutot);
  k.list(t.Sponsorit);
  k.list(t.TalliAutot);
}

struct Kirjoittaja {
  printform::Writer w;
  void text(const std::string& v) { w.text(v); }
  void whole(int v) { w.whole(v); }
  void single(float v) { w.single(v); }
  void truth(bool v) { w.truth(v); }
  void list(const std::vector<std::string>& lista) {
    // The count line holds the last index, not the size: three items write 2 and an empty list
    // writes -1; the reader's i <= n loop relies on this.
    w.whole(static_cast<long long>(lista.size()) - 1);
    for (const auto& s : lista) w.text(s);
  }
  void list(const std::vector<NimiJaHinta>& lista) {
    w.whole(static_cast<long long>(lista.size()) - 1);
    for (const auto& p : lista) w.text(p.nimi).text(p.hinta);
  }
};

struct Lukija {
  printform::Reader& r;
  void text(std::string& v) { r.text(v); }
  void whole(int& v) { r.whole(v); }
  void single(float& v) { r.single(v); }
  template <class B>
  void truth(B&& v) {
    // The value is preset, so a failed read leaves the field as it was.
    bool b = v;
    if (r.truth(b)) v = b;
  }
  // Emptied, then the items the count line announces, as far as they go.
  template <class Item>
  void list(std::vector<Item>& lista) {
    lista.clear();
    // With n preset to -1 a missing count gives an empty list, and the ended() test stops a
    // truncated list at the lines that exist instead of reading past them.
    int n = -1;
    if (!r.whole(n)) return;
    for (long long i = 0; i <= n && !r.ended(); ++i) {
      Item item{};
      if (lue(item)) lista.push_back(std::move(item));
    }
  }
  bool lue(std::string& s) { return r.text(s); }
  bool lue(NimiJaHinta& p) {
    // The price line is read even when the name failed, so the pair always consumes two lines; the
    // item is kept only when both reads succeed.
    bool nimi = r.text(p.nimi);
    return r.text(p.hinta) && nimi;
  }
};

void lueKuvaLippu(printform::Reader& r, Pelitilanne& t, Guard& g, const fs::path& kuva) {
  std::string lippu;
  if (!r.text(lippu)) return;
  // The flag is the first line: "0" clears the picture, "1" loads the .kuv file limited to a car's
  // size, and any other value leaves AutoKuva as it was.
  if (lippu == "0") t.AutoKuva = Kuva();
  if (lippu == "1") g.step([&] { t.AutoKuva = lueKuvaTiedosto(kuva, pictures::MaxCar); });
}

}  // namespace

// ---- names ------------------------------------------------------------------------------------

std::string tallennusPolku(std::string_view nimi) {
  return std::string(Kansio) + "\\" + std::string(nimi) + ".sav";
}
std::string tallennusKuvaPolku(std::string_view nimi) {
  return std::string(Kansio) + "\\" + std::string(nimi) + ".kuv";
}
std::string tallennusVelkaPolku(std::string_view nimi) {
  return std::string(Kansio) + "\\" + std::string(nimi) + ".lai";
}

std::vector<std::string> tallennukset() {
  std::vector<std::string> nimet;
  // No folder means no saves, not a fault.
  if (!files::isDirectory(Kansio)) return nimet;
  for (const std::string& tiedosto : files::listFiles(Kansio, "*.sav"))
    nimet.push_back(tiedosto.substr(0, tiedosto.find('.')));
  return nimet;
}

bool tallennusOlemassa(std::string_view nimi) {
  for (const auto& n : tallennukset())
    if (files::sameName(n, nimi)) return true;
  return false;
}

TallennusEste tallennusEste(const Pelitilanne& t, std::string_view nimi) {
  // The checks run in this order, so one name gets one message: an empty name with no career
  // reports NimiPuuttuu, and "a b" during a career reports PisteTaiVali.
  if (nimi.empty()) return TallennusEste::NimiPuuttuu;
  if (!t.uraKaynnissa()) return TallennusEste::EiUraa;
  if (nimi.find_first_of(". ") != std::string_view::npos) return TallennusEste::PisteTaiVali;
  if (nimi.size() > files::kMaxNameBytes) return TallennusEste::LiianPitka;
  if (!files::isSafeName(nimi)) return TallennusEste::KiellettyMerkki;
  return TallennusEste::Ei;
}

const char* esteenViesti(TallennusEste e) {
  switch (e) {
    case TallennusEste::NimiPuuttuu: return "Kirjoita nimi tilanteelle";
    case TallennusEste::EiUraa:
      return "Et ole edes aloittanut tilannetta. Aloita uusi tilanne tai lataa vanha";
    case TallennusEste::PisteTaiVali:
      return "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!";
    case TallennusEste::LiianPitka: return "Tallennusnimi on liian pitkä, lyhennä sitä!";
    case TallennusEste::KiellettyMerkki:
      return "Älä käytä tallennusnimessä merkkejä \\ / tai : äläkä ohjausmerkkejä!";
    case TallennusEste::Ei: break;
  }
  return "";
}

std::string ylikirjoitusKysymys(std::string_view nimi) {
  return "Sinulla on jo " + std::string(nimi) + " niminen tilanne, tallennetaanko sen yli?";
}

// ---- the .sav file ----------------------------------------------------------------------------

std::vector<std::string> tilanneRiveiksi(const Pelitilanne& t) {
  Kirjoittaja k;
  k.w.text(t.autoKaytossa() ? "1" : "0");
  tilanteenKentat(t, k);
  return k.w.lines();
}

bool tilanneRiveista(const std::vector<std::string>& rivit, Pelitilanne& t, Guard& g,
                     const fs::path& kuva) {
  printform::Reader r(rivit, g);
  lueKuvaLippu(r, t, g, kuva);
  Lukija k{r};
  tilanteenKentat(t, k);
  return r.intact();
}

bool kirjoitaTilanne(const Pelitilanne& t, std::string_view nimi, Guard& g) {
  // The loan and picture files are written only after the .sav succeeds.
  bool kirjoitettu = g.step([&] {
    fs::path polku = turvallinen(tallennusPolku(nimi), nimi);
    fs::create_directories(polku.parent_path());
    files::writeLines(polku, tilanneRiveiksi(t));
  });
  // Always written, so that a game saved over drops the loan of the old one.
  if (kirjoitettu)
    g.step([&] {
      printform::Writer w;
      w.dbl(t.Velka);
      w.save(turvallinen(tallennusVelkaPolku(nimi), nimi));
    });
  // Without a car no .kuv is written; an older one may remain, but the "0" flag makes loading
  // ignore it.
  if (kirjoitettu && t.autoKaytossa())
    g.step([&] { kirjoitaKuvaTiedosto(t.AutoKuva, turvallinen(tallennusKuvaPolku(nimi), nimi)); });
  return kirjoitettu;
}

namespace {

double lueVelka(std::string_view nimi) {
  const fs::path polku = turvallinen(tallennusVelkaPolku(nimi), nimi);
  if (!fs::exists(polku)) return 0;  // saved before loans were kept
  const std::vector<std::string> rivit = files::readLines(polku);
  if (rivit.empty()) throw Fault(fault::InputPastEnd, polku.string());
  const double velka = printform::toNumber(rivit[0]);
  // The bank lends whole amounts up to SuurinVelka; a fraction of one more
  // can remain from an amount typed with decimals.
  if (!(velka >= 0 && velka < SuurinVelka + 1)) throw Fault(fault::Overflow, polku.string());
  return velka;
}

}  // namespace

Luku lueTilanne(std::string_view nimi, Pelitilanne& t, Guard& g) {
  fs::path sav, kuva;
  std::vector<std::string> rivit;
  bool auki = g.step([&] {
    sav = turvallinen(tallennusPolku(nimi), nimi);
    // The picture path is only resolved here; the file is read later, and only when the flag line
    // is "1".
    kuva = files::resolve(tallennusKuvaPolku(nimi));
    rivit = files::readLines(sav);
  });
  if (!auki) return Luku::EiAvattu;
  // Read whole into a copy first: only a save that reads without a fault
  // becomes the career; a damaged one changes nothing.
  Pelitilanne uusi = t;
  if (!tilanneRiveista(rivit, uusi, g, kuva)) return Luku::Vioin;
  // Numbers the game never writes are refused the same way.
  if (auto kentta = rajanYlitys(uusi)) {
    // Throwing inside the guard records this fault like any other before the load is refused.
    g.step([&] { throw Fault(fault::InvalidProperty, tallennusPolku(nimi) + ": " + *kentta); });
    return Luku::Vioin;
  }
  // The loan is read last, so a bad .lai also leaves the career unchanged.
  if (!g.step([&] { uusi.Velka = lueVelka(nimi); })) return Luku::Vioin;
  t = std::move(uusi);
  return Luku::Ehja;
}

// ---- preview ----------------------------------------------------------------------------------

Esikatselu lueEsikatselu(std::string_view nimi, Guard& g) {
  Esikatselu e;
  std::vector<std::string> rivit;
  fs::path kuva;
  if (!g.step([&] {
        rivit = files::readLines(turvallinen(tallennusPolku(nimi), nimi));
        kuva = files::resolve(tallennusKuvaPolku(nimi));
      }))
    return e;
  printform::Reader r(rivit, g);
  std::string lippu, ohi;
  if (r.text(lippu)) {
    if (lippu == "0") e.kuva = Kuva();
    if (lippu == "1") g.step([&] { e.kuva = lueKuvaTiedosto(kuva, pictures::MaxCar); });
  }
  // These follow the first fifteen fields of tilanteenKentat from Raha to AutoNimi, with unused
  // ones read into ohi; the two lists must change together. Values stay as text, so nothing is
  // converted.
  std::string* kohteet[] = {&e.raha, &e.pelaaja, &ohi, &e.vuosi, &ohi, &ohi, &e.sponsorimaksu,
                            &ohi, &e.autojaYhteensa, &e.hp, &ohi, &ohi, &ohi, &e.sarja,
                            &e.autoNimi};
  for (std::string* kohde : kohteet) r.text(*kohde);
  return e;
}

std::vector<std::string> esikatseluRivit(const Esikatselu& e) {
  return {"Rahatilanne " + e.raha,
          "Nimi " + e.pelaaja,
          "Divisioonassa " + e.sarja,
          "vuosi " + e.vuosi,
          "Sponsorimaksu " + e.sponsorimaksu,
          "Käyttöauto : ",
          e.autoNimi,
          "Käyttöauton hp " + e.hp,
          "Autoja yhteensä " + e.autojaYhteensa};
}

// ---- the career number --------------------------------------------------------------------------

TilanneNroLuku lueTilanneNro(Rnd& r, Guard& g) {
  std::vector<std::string> rivit;
  long long arvo = 0;
  bool saatu = false;
  // An unreadable or empty file, or an all-blank first line, counts as no number.
  if (g.step([&] { rivit = files::readLines(files::resolve(TilanneNroTiedosto)); }) &&
      !rivit.empty() && rivit[0].find_first_not_of(' ') != std::string::npos) {
    saatu = g.step([&] {
      arvo = printform::toWhole(rivit[0]);
      // A value at INT_MAX is refused because the + 1 below would overflow int.
      if (arvo >= INT_MAX) throw Fault(fault::Overflow, TilanneNroTiedosto);
    });
  }
  if (!saatu) arvo = r.draw(10000);
  // Example: a file holding 41 gives 42 with the second member false; when the number is drawn the
  // member is true.
  return {static_cast<int>(arvo + 1), !saatu};
}

void kirjoitaTilanneNro(int nro) {
  printform::Writer w;
  w.whole(nro);
  w.save(files::resolve(TilanneNroTiedosto));
}
