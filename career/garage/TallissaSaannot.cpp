/*
 * Writes, reads, lists and prices the cars kept in the garage. Driving in turns the career's car
 * in use into a TalliAuto, writes its picture and its print-form file under a fresh entry name,
 * and only then clears the car from the career. Driving out reads the entry's file back, tries it
 * on a copy of the career against the career's ranges, and only then copies it into the real
 * record. The garage list shows only entries whose file starts with this career's game number. The
 * sale price is worked out exactly in tenths and rounded down, with no floating point.
 */
#include "career/garage/TallissaSaannot.h"

#include <algorithm>
#include <filesystem>

#include "career/market/Markkinat.h"
#include "career/model/TilanteenRajat.h"
#include "common/PrintFormReader.h"
#include "career/model/TechnicalModel.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace {

constexpr int Tyhjia = 30;  // blanks between the model name and the number

// `kuva` picks the picture file (.kuv) over the data file (.dat). A name that files::isSafeName
// refuses becomes a BadFileName fault before any path is built, so a fault inside a guard step
// stops a write or read early.
std::filesystem::path talliTiedosto(std::string_view nimi, bool kuva) {
  if (!files::isSafeName(nimi)) throw Fault(fault::BadFileName, std::string(nimi));
  return files::resolve(kuva ? talliKuvaPolku(nimi) : talliPolku(nimi));
}

// A name is free only if no entry of the career uses it and neither of its two files exists on
// disk.
bool nimiVapaa(const Pelitilanne& t, const std::string& nimi) {
  if (std::find(t.TalliAutot.begin(), t.TalliAutot.end(), nimi) != t.TalliAutot.end())
    return false;
  // A file left by a car driven out, maybe still listed in another saved game.
  return !files::exists(talliPolku(nimi)) && !files::exists(talliKuvaPolku(nimi));
}

}  // namespace

std::string vapaaTalliNimi(const Pelitilanne& t, const std::string& malli, Rnd& r) {
  std::string nimi = talliNimi(malli, r);
  // The first draw plus up to a hundred more; if every draw is taken, the last one is returned
  // anyway.
  for (int yritys = 0; yritys < 100 && !nimiVapaa(t, nimi); ++yritys) nimi = talliNimi(malli, r);
  return nimi;
}

bool kirjoitaTalliAuto(const std::string& nimi, const Kuva& kuvaTiedot, const TalliAuto& a, Guard& g) {
  std::filesystem::path kuva, dat;
  // Resolving both paths comes first, so a refused name fails before anything touches the disk.
  if (!g.step([&] {
        kuva = talliTiedosto(nimi, true);
        dat = talliTiedosto(nimi, false);
        std::filesystem::create_directories(dat.parent_path());
      }))
    return false;
  if (!g.step([&] { kirjoitaKuvaTiedosto(kuvaTiedot, kuva); })) return false;
  // The data file is written after the picture. If it fails, the picture just written is removed
  // (errors ignored through `ohi`), so a failure leaves neither file.
  if (g.step([&] { files::writeLines(dat, talliRiveiksi(a)); })) return true;
  std::error_code ohi;
  std::filesystem::remove(kuva, ohi);
  return false;
}

namespace {

// Multiplies by tenths and rounds down once, exactly (no binary fractions).
long long kertoimin(long long hinta, const std::vector<int>& kymmenykset) {
  // 128-bit integers hold the product of the price and up to eleven single-digit factors without
  // overflow. Example: 12345 with {7} gives 86415 / 10.
  __int128 osoittaja = hinta, nimittaja = 1;
  for (int k : kymmenykset) {
    osoittaja *= k;
    nimittaja *= 10;
  }
  __int128 q = osoittaja / nimittaja;
  // Division truncates toward zero, so a negative inexact quotient is lowered by one to round
  // down: -105 / 10 gives -10, then -11.
  if (osoittaja % nimittaja != 0 && osoittaja < 0) --q;
  return static_cast<long long>(q);
}

}  // namespace

std::string talliNimi(const std::string& malli, Rnd& r) {
  // Example: model "Sierra" with draw 417 gives "Sierra", thirty blanks, then "417".
  return malli + std::string(Tyhjia, ' ') + std::to_string(r.draw(9999, 1));
}
std::string talliPolku(std::string_view nimi) { return "Data\\talli\\" + std::string(nimi) + ".dat"; }
std::string talliKuvaPolku(std::string_view nimi) {
  return "Data\\talli\\" + std::string(nimi) + ".kuv";
}

TalliAuto talliAutoksi(const Pelitilanne& t) {
  TalliAuto a;
  a.TilanneNro = t.TilanneNro;
  a.tiedot = {t.Valmistusmaa, t.AutoHinta, t.Vuosimalli, t.AutoNimi,
              t.Paino,        t.Vetotapa,  t.OsaRaja,    t.Osa};
  a.AutoTiedosto = t.AutoTiedosto;
  a.Tyostetty = t.Tyostetty;
  a.Rajoitin = t.Rajoitin;
  a.Ahtopaine = t.Ahtopaine;
  a.Bensansyotto = t.Bensansyotto;
  a.Sytytys = t.Sytytys;
  a.MootHaj = t.MootHaj;
  a.VaihtHaj = t.VaihtHaj;
  a.TurbHaj = t.TurbHaj;
  a.RenkHaj = t.RenkHaj;
  a.Varaosat = t.Varaosat;
  return a;
}

std::vector<std::string> talliRiveiksi(const TalliAuto& a) {
  printform::Writer w;
  const AutoTiedot& d = a.tiedot;
  // The order of these writes is the file layout that talliRiveista reads back line by line; both
  // must change together.
  w.whole(a.TilanneNro).text(d.Valmistusmaa).whole(d.AutoHinta).whole(d.Vuosimalli);
  w.text(d.AutoNimi).whole(d.Paino).text(d.Vetotapa).text(a.AutoTiedosto);
  for (int raja : d.OsaRaja) w.whole(raja);
  for (const auto& osa : d.Osa) w.text(osa);
  for (bool tehty : a.Tyostetty) w.truth(tehty);
  w.whole(a.Rajoitin).single(a.Ahtopaine).whole(a.Bensansyotto).whole(a.Sytytys);
  w.whole(a.MootHaj).whole(a.VaihtHaj).whole(a.TurbHaj).whole(a.RenkHaj);
  // The count is written minus one, so an empty stock writes -1 and three spares write 2. The
  // reader loops from 0 up to and including this value.
  w.whole(static_cast<long long>(a.Varaosat.size()) - 1);
  for (const auto& osa : a.Varaosat) w.text(osa);
  return w.lines();
}

bool talliRiveista(const std::vector<std::string>& rivit, TalliAuto& a, Guard& g) {
  printform::Reader r(rivit, g);
  AutoTiedot& d = a.tiedot;
  r.whole(a.TilanneNro);
  // Reads the identity, limits and parts in the same order talliRiveiksi wrote them.
  lueAutonTunniste(r, d);
  r.text(a.AutoTiedosto);
  lueAutonOsat(r, d);
  for (std::size_t i = 0; i < a.Tyostetty.size(); ++i) {
    bool tehty = false;
    r.truth(tehty);
    a.Tyostetty[i] = tehty;
  }
  r.whole(a.Rajoitin);
  r.single(a.Ahtopaine);
  r.whole(a.Bensansyotto);
  r.whole(a.Sytytys);
  // The four conditions in the order they were written: engine, gearbox, turbo, tyres.
  for (int* kunto : {&a.MootHaj, &a.VaihtHaj, &a.TurbHaj, &a.RenkHaj}) r.whole(*kunto);
  int viimeinen = -1;
  r.whole(viimeinen);
  a.Varaosat.clear();
  // Stops at the end of the lines, so a count larger than the spares actually present reads no
  // further. A line that fails to convert is skipped, and intact() then reports false.
  for (int i = 0; i <= viimeinen && !r.ended(); ++i) {
    std::string osa;
    if (r.text(osa)) a.Varaosat.push_back(std::move(osa));
  }
  return r.intact();
}

bool lueTalliAuto(std::string_view nimi, TalliAuto& a, Guard& g) {
  std::vector<std::string> rivit;
  if (!g.step([&] { rivit = files::readLines(talliTiedosto(nimi, false)); })) return false;
  return talliRiveista(rivit, a, g);
}

std::vector<int> listattavat(const Pelitilanne& t) {
  std::vector<int> listalla;
  // Faults from missing or unreadable files are swallowed here. `nro` stays -1 for such an entry,
  // so it is left out of the list but stays in TalliAutot.
  Guard hiljaa([](const Fault&) {});
  for (int i = 0; i < static_cast<int>(t.TalliAutot.size()); ++i) {
    long long nro = -1;
    hiljaa.step([&] {
      std::vector<std::string> rivit = files::readLines(talliTiedosto(t.TalliAutot[i], false));
      if (!rivit.empty()) nro = printform::toWhole(rivit[0]);
    });
    // The result holds indexes into TalliAutot, not list rows. Example: three entries with the
    // second file from another game give {0, 2}.
    if (nro == t.TilanneNro) listalla.push_back(i);
  }
  return listalla;
}

std::string tyostettyTeksti(const std::array<bool, Tyostoja>& tyostetty) {
  int k = 0;
  for (int i = 0; i < Tyostoja; ++i) {
    // These three operations are skipped. Each of the other fourteen that is done adds 7.14, so
    // three done gives 21.42 and all fourteen give 99.96.
    bool laskee = i != tyosto::PorautaSylinterit && i != tyosto::Varattu &&
                  i != tyosto::VaihdaIsompiBensapumppu;
    if (laskee && tyostetty[i]) ++k;
  }
  return printform::shown(7.14 * k) + " %";
}

Tekstirivit esittelyRivit(const TalliAuto& a) {
  constexpr int Sarake = 82;
  const AutoTiedot& d = a.tiedot;
  // The suffix is "t" when a turbo is fitted and "i" when the carburettor slot holds an injection,
  // so a car with both shows "ti".
  std::string tunnus = std::string(d.Osa[luokka::Turbo].empty() ? "" : "t") +
                       (onRuisku(d.Osa[luokka::Kaasutin]) ? "i" : "");
  // Three blank lines push the text down, and every data line starts at column 82, beside the
  // picture.
  return {
      {0, ""},
      {0, ""},
      {0, ""},
      {Sarake, "Auton koko nimi : " + d.AutoNimi + " " + d.Osa[luokka::Moottori] + " " + tunnus},
      {Sarake, "Valmistusmaa : " + d.Valmistusmaa},
      {Sarake, "Ostohinta : " + std::to_string(d.AutoHinta)},
      {Sarake, "Vuosimalli : " + std::to_string(d.Vuosimalli)},
      {Sarake, "Korin paino : " + std::to_string(d.Paino)},
      {Sarake, "Autoa työstetty : " + tyostettyTeksti(a.Tyostetty)},
  };
}

Sisaan ajaTalliin(Pelitilanne& t, Rnd& r, Guard& g) {
  if (!t.autoKaytossa()) return Sisaan::EiAutoa;
  std::string nimi = vapaaTalliNimi(t, t.AutoTiedosto, r);
  // Writing comes first. If either file fails, the career is untouched and no entry is added.
  if (!kirjoitaTalliAuto(nimi, t.AutoKuva, talliAutoksi(t), g)) return Sisaan::Virhe;
  t.TalliAutot.push_back(nimi);
  // The stock is emptied here because it now lives in the entry's file and comes back with the car
  // on driving out.
  t.Varaosat.clear();
  poistaAutoKaytosta(t);
  // A roster-row failure goes to the guard but does not undo the driving in; the result is still
  // Ajettu.
  g.step([&] { PaivitaOmaAuto(t); });
  return Sisaan::Ajettu;
}

const char* ulosTeksti(Ulos u) {
  switch (u) {
    case Ulos::TalliTyhja: return "Sinulla ei ole autoa tallissa";
    case Ulos::EiValittu: return "Valitse minkä auton ajat tallista ulos.";
    case Ulos::AutoKaytossa: return "Sinulla on jo auto käytössä, aja se ensin talliin.";
    case Ulos::EiKuvaa: return "Valitse minkä auton ajat tallista ulos";
    case Ulos::VanhojaOsia: return "Sinulla on tallissa vanhoja osia, myy ne ensin";
    case Ulos::Virhe:
    // Virhe has already been reported at the guard, and Ajettu needs no message, so both give an
    // empty text.
    case Ulos::Ajettu: return "";
  }
  return "";
}

void palautaAuto(Pelitilanne& t, const TalliAuto& a) {
  const AutoTiedot& d = a.tiedot;
  t.Valmistusmaa = d.Valmistusmaa;
  t.AutoHinta = d.AutoHinta;
  t.Vuosimalli = d.Vuosimalli;
  t.AutoNimi = d.AutoNimi;
  t.Paino = d.Paino;
  t.Vetotapa = d.Vetotapa;
  t.AutoTiedosto = a.AutoTiedosto;
  t.OsaRaja = d.OsaRaja;
  t.Osa = d.Osa;
  t.Tyostetty = a.Tyostetty;
  t.Rajoitin = a.Rajoitin;
  t.Ahtopaine = a.Ahtopaine;
  t.Bensansyotto = a.Bensansyotto;
  t.Sytytys = a.Sytytys;
  t.MootHaj = a.MootHaj;
  t.VaihtHaj = a.VaihtHaj;
  t.TurbHaj = a.TurbHaj;
  t.RenkHaj = a.RenkHaj;
  // Spares are appended, not assigned. ajaUlos refuses while the stock is non-empty, so there the
  // stock ends up equal to the file's spares. TilanneNro is not copied.
  t.Varaosat.insert(t.Varaosat.end(), a.Varaosat.begin(), a.Varaosat.end());
}

Ulos ajaUlos(Pelitilanne& t, int valittu, const Kuva& kuva, Guard& g) {
  // The checks run in this order, and each one returns before any change is made.
  if (t.TalliAutot.empty()) return Ulos::TalliTyhja;
  if (valittu < 0 || valittu >= static_cast<int>(t.TalliAutot.size())) return Ulos::EiValittu;
  if (t.autoKaytossa()) return Ulos::AutoKaytossa;
  if (kuva.empty()) return Ulos::EiKuvaa;
  if (!t.Varaosat.empty()) return Ulos::VanhojaOsia;
  TalliAuto a;
  if (!lueTalliAuto(t.TalliAutot[valittu], a, g)) return Ulos::Virhe;
  // A car whose numbers leave the career's ranges stays in the garage.
  Pelitilanne koe = t;
  // The trial copy lets rajanYlitys see the car as it would be, without touching `t`. The field it
  // names is thrown inside a guard step, so it is reported as a fault.
  palautaAuto(koe, a);
  if (auto kentta = rajanYlitys(koe)) {
    g.step([&] { throw Fault(fault::InvalidProperty, talliPolku(t.TalliAutot[valittu]) + ": " + *kentta); });
    return Ulos::Virhe;
  }
  palautaAuto(t, a);
  t.AutoKuva = kuva;
  // The entry is erased only after the fields are copied. Its files stay on disk, so nimiVapaa
  // keeps avoiding that name.
  t.TalliAutot.erase(t.TalliAutot.begin() + valittu);
  g.step([&] { PaivitaOmaAuto(t); });
  uudetOsaMainokset(t);
  return Ulos::Ajettu;
}

MyyntiEhdotus myyntiEhdotus(const TalliAuto& a) {
  struct Alennus {
    int luokka, kymmenykset;
  };
  static constexpr Alennus puuttuvat[] = {
      {luokka::Moottori, 5}, {luokka::Kansi, 8},   {luokka::Nokka, 9},
      {luokka::Kaasutin, 7}, {luokka::Vaihteisto, 6}, {luokka::Putkisto, 9},
      {luokka::Vanteet, 7},  {luokka::Kumit, 7},   {luokka::Alusta, 8}};
  MyyntiEhdotus e;
  std::vector<int> kertoimet;
  // Each of the nine categories left empty adds its factor. A worn engine or gearbox (condition
  // below 50) adds nine tenths each.
  for (const Alennus& p : puuttuvat)
    if (a.tiedot.Osa[p.luokka].empty()) {
      kertoimet.push_back(p.kymmenykset);
      ++e.puuttuu;
    }
  if (a.MootHaj < 50) kertoimet.push_back(9);
  if (a.VaihtHaj < 50) kertoimet.push_back(9);
  // The seven tenths are rounded down first, then the other factors apply. Example: price 12345
  // gives 8641; with a missing engine (5) and a worn gearbox (9), 8641 × 45 / 100 gives 3888.
  e.hinta = kertoimin(kertoimin(a.tiedot.AutoHinta, {7}), kertoimet);
  return e;
}

std::string myyntiKysymys(const MyyntiEhdotus& e) {
  std::string hinta = std::to_string(e.hinta);
  // 0 missing gives the whole-car wording, 1 to 4 the wording for a car with parts missing, and 5
  // to 9 the wording for a bare body.
  if (e.puuttuu == 0) return "Sopiva hinta valitulle autolle olisi " + hinta;
  if (e.puuttuu <= 4) return "Sopiva hinta autollesi, josta puuttuu osia olisi " + hinta;
  return "Sopiva hinta korillesi, jossa ei ole osia olisi " + hinta;
}

void asetaMyyntiin(Pelitilanne& t, const std::string& nimi, const MyyntiEhdotus& e) {
  // The price is stored as decimal text beside the entry name; the garage entry itself is
  // untouched.
  t.MyytavatAutot.push_back({nimi, std::to_string(e.hinta)});
}
