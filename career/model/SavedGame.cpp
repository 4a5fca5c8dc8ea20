#include "career/model/SavedGame.h"

#include <climits>

#include "career/model/KenttaLukija.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Kansio = "Data\\tilanteet";
constexpr const char* TilanneNroTiedosto = "Data\\TilanneNro.dat";

fs::path turvallinen(std::string_view designPolku, std::string_view nimi) {
  if (!files::isSafeName(nimi)) throw Fault(fault::BadFileName, std::string(nimi));
  return files::resolve(designPolku);
}

// ---- writing --------------------------------------------------------------------------------

void kirjoitaLista(printform::Writer& w, const std::vector<std::string>& lista) {
  w.whole(static_cast<long long>(lista.size()) - 1);
  for (const auto& s : lista) w.text(s);
}

void kirjoitaLista(printform::Writer& w, const std::vector<NimiJaHinta>& lista) {
  w.whole(static_cast<long long>(lista.size()) - 1);
  for (const auto& p : lista) w.text(p.nimi).text(p.hinta);
}

// ---- reading ----------------------------------------------------------------------------------

void lueLista(KenttaLukija& r, std::vector<std::string>& lista) {
  lista.clear();
  int n = -1;
  if (!r.kokonais(n)) return;
  for (long long i = 0; i <= n && !r.loppui(); ++i) {
    std::string s;
    if (r.teksti(s)) lista.push_back(std::move(s));
  }
}

void lueLista(KenttaLukija& r, std::vector<NimiJaHinta>& lista) {
  lista.clear();
  int n = -1;
  if (!r.kokonais(n)) return;
  for (long long i = 0; i <= n && !r.loppui(); ++i) {
    NimiJaHinta p;
    bool nimi = r.teksti(p.nimi);
    if (r.teksti(p.hinta) && nimi) lista.push_back(std::move(p));
  }
}

void lueKuvaLippu(KenttaLukija& r, Pelitilanne& t, Guard& g, const fs::path& kuva) {
  std::string lippu;
  if (!r.teksti(lippu)) return;
  if (lippu == "0") t.AutoKuva = Kuva();
  if (lippu == "1") g.step([&] { t.AutoKuva = lueKuvaTiedosto(kuva); });
}

}  // namespace

// ---- names ------------------------------------------------------------------------------------

std::string tallennusPolku(std::string_view nimi) {
  return std::string(Kansio) + "\\" + std::string(nimi) + ".sav";
}
std::string tallennusKuvaPolku(std::string_view nimi) {
  return std::string(Kansio) + "\\" + std::string(nimi) + ".kuv";
}

std::vector<std::string> tallennukset() {
  std::vector<std::string> nimet;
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
  if (nimi.empty()) return TallennusEste::NimiPuuttuu;
  if (!t.uraKaynnissa()) return TallennusEste::EiUraa;
  if (nimi.find_first_of(". ") != std::string_view::npos) return TallennusEste::PisteTaiVali;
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
    case TallennusEste::KiellettyMerkki:
      return "Älä käytä tallennusnimessä merkkejä \\ / tai :!";
    case TallennusEste::Ei: break;
  }
  return "";
}

std::string ylikirjoitusKysymys(std::string_view nimi) {
  return "Sinulla on jo " + std::string(nimi) + " niminen tilanne, tallennetaanko sen yli?";
}

// ---- the .sav file ----------------------------------------------------------------------------

std::vector<std::string> tilanneRiveiksi(const Pelitilanne& t) {
  printform::Writer w;
  w.text(t.autoKaytossa() ? "1" : "0");
  w.single(t.Raha).text(t.PelaajanNimi).whole(t.Kuukausi).whole(t.Vuosi).text(t.Vuodenaika);
  w.whole(t.KaudenKisat).whole(t.SponMaksu).whole(t.SponBonus).whole(t.AutojaYhteensa);
  w.whole(t.Hp).whole(t.Vaihteistoarvo).whole(t.Pitoarvo).whole(t.Scrollaus).text(t.Divisioona);
  w.text(t.AutoNimi).text(t.AutoTiedosto).text(t.Vetotapa).whole(t.Paino).whole(t.Vuosimalli);
  w.whole(t.AutoHinta).text(t.Valmistusmaa).truth(t.Varalla).whole(t.TilanneNro);
  w.text(t.Valmistusmaa).whole(t.AutoHinta).whole(t.Vuosimalli).text(t.AutoNimi);
  w.whole(t.Paino).text(t.Vetotapa).text(t.AutoTiedosto);
  for (int raja : t.OsaRaja) w.whole(raja);
  for (const auto& osa : t.Osa) w.text(osa);
  for (bool tehty : t.Tyostetty) w.truth(tehty);
  w.whole(t.Rajoitin).single(t.Ahtopaine).whole(t.Bensansyotto).whole(t.Sytytys);
  w.whole(t.MootHaj).whole(t.VaihtHaj).whole(t.TurbHaj).whole(t.RenkHaj);
  for (int r = 0; r < SarjanKuljettajat; ++r)
    for (int c = 0; c < 4; ++c)
      for (int s = 0; s < SarjojenMaara; ++s) w.text(t.Kilpailijat[s][r][c]);
  kirjoitaLista(w, t.Varaosat);
  kirjoitaLista(w, t.MyytavatOsat);
  kirjoitaLista(w, t.MyytavatAutot);
  kirjoitaLista(w, t.Sponsorit);
  kirjoitaLista(w, t.TalliAutot);
  return w.lines();
}

bool tilanneRiveista(const std::vector<std::string>& rivit, Pelitilanne& t, Guard& g,
                     const fs::path& kuva) {
  KenttaLukija r(rivit, g);
  lueKuvaLippu(r, t, g, kuva);
  r.single(t.Raha);
  r.teksti(t.PelaajanNimi);
  r.kokonais(t.Kuukausi);
  r.kokonais(t.Vuosi);
  r.teksti(t.Vuodenaika);
  r.kokonais(t.KaudenKisat);
  r.kokonais(t.SponMaksu);
  r.kokonais(t.SponBonus);
  r.kokonais(t.AutojaYhteensa);
  r.kokonais(t.Hp);
  r.kokonais(t.Vaihteistoarvo);
  r.kokonais(t.Pitoarvo);
  r.kokonais(t.Scrollaus);
  r.teksti(t.Divisioona);
  r.teksti(t.AutoNimi);
  r.teksti(t.AutoTiedosto);
  r.teksti(t.Vetotapa);
  r.kokonais(t.Paino);
  r.kokonais(t.Vuosimalli);
  r.kokonais(t.AutoHinta);
  r.teksti(t.Valmistusmaa);
  r.totuus(t.Varalla);
  r.kokonais(t.TilanneNro);
  r.teksti(t.Valmistusmaa);
  r.kokonais(t.AutoHinta);
  r.kokonais(t.Vuosimalli);
  r.teksti(t.AutoNimi);
  r.kokonais(t.Paino);
  r.teksti(t.Vetotapa);
  r.teksti(t.AutoTiedosto);
  for (int& raja : t.OsaRaja) r.kokonais(raja);
  for (auto& osa : t.Osa) r.teksti(osa);
  for (bool& tehty : t.Tyostetty) r.totuus(tehty);
  r.kokonais(t.Rajoitin);
  r.single(t.Ahtopaine);
  r.kokonais(t.Bensansyotto);
  r.kokonais(t.Sytytys);
  r.kokonais(t.MootHaj);
  r.kokonais(t.VaihtHaj);
  r.kokonais(t.TurbHaj);
  r.kokonais(t.RenkHaj);
  for (int rivi = 0; rivi < SarjanKuljettajat; ++rivi)
    for (int c = 0; c < 4; ++c)
      for (int s = 0; s < SarjojenMaara; ++s) r.teksti(t.Kilpailijat[s][rivi][c]);
  lueLista(r, t.Varaosat);
  lueLista(r, t.MyytavatOsat);
  lueLista(r, t.MyytavatAutot);
  lueLista(r, t.Sponsorit);
  lueLista(r, t.TalliAutot);
  return r.ehja();
}

bool kirjoitaTilanne(const Pelitilanne& t, std::string_view nimi, Guard& g) {
  bool kirjoitettu = g.step([&] {
    fs::path polku = turvallinen(tallennusPolku(nimi), nimi);
    fs::create_directories(polku.parent_path());
    files::writeLines(polku, tilanneRiveiksi(t));
  });
  if (kirjoitettu && t.autoKaytossa())
    g.step([&] { kirjoitaKuvaTiedosto(t.AutoKuva, turvallinen(tallennusKuvaPolku(nimi), nimi)); });
  return kirjoitettu;
}

Luku lueTilanne(std::string_view nimi, Pelitilanne& t, Guard& g) {
  fs::path sav, kuva;
  std::vector<std::string> rivit;
  bool auki = g.step([&] {
    sav = turvallinen(tallennusPolku(nimi), nimi);
    kuva = files::resolve(tallennusKuvaPolku(nimi));
    rivit = files::readLines(sav);
  });
  if (!auki) return Luku::EiAvattu;
  return tilanneRiveista(rivit, t, g, kuva) ? Luku::Ehja : Luku::Vioin;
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
  KenttaLukija r(rivit, g);
  std::string lippu, ohi;
  if (r.teksti(lippu)) {
    if (lippu == "0") e.kuva = Kuva();
    if (lippu == "1") g.step([&] { e.kuva = lueKuvaTiedosto(kuva); });
  }
  std::string* kohteet[] = {&e.raha, &e.pelaaja, &ohi, &e.vuosi, &ohi, &ohi, &e.sponsorimaksu,
                            &ohi, &e.autojaYhteensa, &e.hp, &ohi, &ohi, &ohi, &e.sarja,
                            &e.autoNimi};
  for (std::string* kohde : kohteet) r.teksti(*kohde);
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
  if (g.step([&] { rivit = files::readLines(files::resolve(TilanneNroTiedosto)); }) &&
      !rivit.empty() && rivit[0].find_first_not_of(' ') != std::string::npos) {
    saatu = g.step([&] {
      arvo = printform::toWhole(rivit[0]);
      if (arvo >= INT_MAX) throw Fault(fault::Overflow, TilanneNroTiedosto);
    });
  }
  if (!saatu) arvo = r.draw(10000);
  return {static_cast<int>(arvo + 1), !saatu};
}

void kirjoitaTilanneNro(int nro) {
  printform::Writer w;
  w.whole(nro);
  w.save(files::resolve(TilanneNroTiedosto));
}
