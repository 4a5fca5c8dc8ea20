/*
 * Holds the table of cup classes, built once at start-up, and the rules that use it. A class's
 * Luokkarajat drive two tests: sopiiVastukseksi filters the installed cars that EtsiAutot lists as
 * possible rivals, and osallistumisEste checks the player's car and money and returns the first
 * refusal as text. cupinKentta then draws a full table of named rivals with cars from that list
 * and horsepower tied to the class ceiling, and ArvoOsallistujat writes that table as the cup's
 * roster.
 */
#include "career/season/OsakilpailutSaannot.h"

#include <algorithm>
#include <iterator>

#include "career/model/Pelitilanne.h"
#include "career/season/Arvonta.h"
#include "career/season/Kisapaiva.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"

namespace {

// The text shown for every restriction a class does not set.
constexpr const char* EiRajaa = "Ei rajoitusta";

// Takes the limits in the field order of Luokkarajat, so each table row below reads as one call:
// drive, hp ceiling, weight limit, weight direction, year, tuning, origin and the rivals'
// horsepower ceiling.
Luokkarajat rajat(const char* tunnus, const char* veto, int hp, int paino, const char* suunta, int vuosi,
                  const char* viritys, const char* maa, int vastusHp) {
  return {tunnus, veto, hp, paino, suunta, vuosi, viritys, maa, vastusHp};
}

// Builds a class's restriction line in a fixed order; the origin sentence is appended only when
// maa is given, and it gets no closing full stop. For example teksti(ei, ei, "alle 1000 kg", ei,
// ei) names only the weight class and says "Ei rajoitusta" for the rest.
std::string teksti(const char* veto, const char* hp, const char* paino, const char* viritys, const char* vuosi,
                   const char* maa = nullptr) {
  std::string s = std::string("Voimansiirto : ") + veto + ", Hevosvoimaraja : " + hp + ". Painoluokka : " + paino +
                  ". Viritysmuoto : " + viritys + ". Vuosimalli : " + vuosi + ".";
  if (maa) s += std::string(" Valmistusmaa : ") + maa;
  return s;
}

// An empty requirement admits any origin, and "Eurooppa" stands for the countries eurooppalainen
// lists. Any other requirement must equal the car's country exactly, so "Usa" admits only a car
// whose country is spelled "Usa".
bool maaSopii(const std::string& vaadittu, const std::string& maa) {
  if (vaadittu.empty()) return true;
  if (vaadittu == "Eurooppa") return eurooppalainen(maa);
  return maa == vaadittu;
}

}  // namespace

// The o6 text names the limit the class applies (1100 kg).
const std::array<Cupluokka, CupLuokkia> cupluokat = [] {
  const char* ei = EiRajaa;
  std::array<Cupluokka, CupLuokkia> l{};
  // Text i describes class l[i], so this order must match the assignments below.
  static const std::string tekstit[CupLuokkia] = {
      teksti("Takavetoinen", "alle 200 hp", ei, ei, ei),
      teksti("Takavetoinen", "alle 600 hp", ei, ei, ei),
      teksti("Etuvetoinen", "alle 200 hp", ei, ei, ei),
      teksti("Etuvetoinen", "alle 400 hp", ei, ei, ei),
      teksti(ei, ei, "alle 1000 kg", ei, ei),
      teksti(ei, ei, "yli 1100 kg", ei, ei),
      teksti("Takavetoiset", ei, ei, "Vapaasti hengittävät", ei),
      teksti("Etuvetoiset", ei, ei, "Vapaasti hengittävät", ei),
      teksti("Takavetoiset", ei, ei, "Turboahdetut", ei),
      teksti("Etuvetoiset", ei, ei, "Turbo ahdetut", ei),
      teksti(ei, ei, ei, ei, "alle 1970 valmistetut autot"),
      teksti(ei, ei, ei, ei, ei, "Yhdysvallat"),
      teksti(ei, ei, ei, ei, ei, "Euroopan valtiot"),
      teksti(ei, ei, ei, ei, ei, "Japani"),
  };
  // Each entry holds the button caption, the limits, the entry fee and a text pointer that is
  // filled in afterwards. Here the last rajat argument, 200, is the rivals' ceiling: their
  // horsepower is drawn against 200 and redrawn while below 100.
  l[0] = {"Takavetoiset alle 200 hp", rajat("o1", "Takaveto", 200, 0, "", 0, "", "", 200), 500, ""};
  l[1] = {"Takavetoiset alle 600 hp", rajat("o2", "Takaveto", 600, 0, "", 0, "", "", 500), 600, ""};
  l[2] = {"Etuvetoiset alle 200 hp", rajat("o3", "Etuveto", 200, 0, "", 0, "", "", 200), 500, ""};
  l[3] = {"Etuvetoiset alle ja 400 hp", rajat("o4", "Etuveto", 400, 0, "", 0, "", "", 400), 500, ""};
  l[4] = {"Pienten autojen luokka", rajat("o5", "", 0, 1000, "Alle", 0, "", "", 200), 500, ""};
  l[5] = {"Suurten autojen luokka", rajat("o6", "", 0, 1100, "Yli", 0, "", "", 500), 500, ""};
  l[6] = {"Takavetoiset vapaasti hengittävät", rajat("o7", "Takaveto", 0, 0, "", 0, "NA", "", 700), 500, ""};
  l[7] = {"Etuvetoiset vapaasti hengittävät", rajat("o8", "Etuveto", 0, 0, "", 0, "NA", "", 350), 500, ""};
  l[8] = {"Takavetoiset turboahdetut", rajat("o9", "Takaveto", 0, 0, "", 0, "Turbo", "", 850), 500, ""};
  l[9] = {"Etuvetoiset turboahdetut", rajat("o10", "Etuveto", 0, 0, "", 0, "Turbo", "", 450), 500, ""};
  l[10] = {"Historic luokka", rajat("o11", "", 0, 0, "", 1970, "", "", 500), 500, ""};
  l[11] = {"Amerikan autot luokka", rajat("o12", "", 0, 0, "", 0, "", "Usa", 700), 500, ""};
  l[12] = {"Eurooppalaiset luokka", rajat("o13", "", 0, 0, "", 0, "", "Eurooppa", 400), 500, ""};
  l[13] = {"Japanilaiset luokka", rajat("o14", "", 0, 0, "", 0, "", "Japani", 400), 500, ""};
  // The texts are static, so the c_str() pointers stored in rajaTeksti stay valid for the whole
  // run.
  for (int i = 0; i < CupLuokkia; ++i) l[static_cast<std::size_t>(i)].rajaTeksti = tekstit[i].c_str();
  return l;
}();

std::optional<bool> cupinTurbo(const Luokkarajat& r) {
  // Only the exact spellings "NA" and "Turbo" fix the rivals' turbo; any other tuning text, the
  // empty one included, leaves it open.
  if (r.viritys == "NA") return false;
  if (r.viritys == "Turbo") return true;
  return std::nullopt;
}

bool eurooppalainen(const std::string& maa) {
  // An exact, case-sensitive match against these five names.
  constexpr const char* maat[] = {"Englanti", "Saksa", "Italia", "Ruotsi", "Ranska"};
  return std::find(std::begin(maat), std::end(maat), maa) != std::end(maat);
}

// The weight rule keeps the limit itself in, as the player's own test does.
bool sopiiVastukseksi(const Luokkarajat& r, const AutoTiedot& a) {
  // The year rule leaves out cars of the limit year itself: with vuosiRaja 1970, a 1970 model is
  // excluded. A car of exactly 1000 kg still fits "Alle 1000".
  if (!maaSopii(r.maa, a.Valmistusmaa)) return false;
  if (r.vuosiRaja != 0 && a.Vuosimalli >= r.vuosiRaja) return false;
  if (r.painoSuunta == "Alle" && a.Paino > r.painoRaja) return false;
  if (r.painoSuunta == "Yli" && a.Paino < r.painoRaja) return false;
  return r.vetotapa.empty() || a.Vetotapa == r.vetotapa;
}

std::vector<std::string> EtsiAutot(const Luokkarajat& r, Guard& g) {
  std::vector<std::string> autot;
  std::vector<std::string> lista;
  // If the car list cannot be read, the step reports it and the result is empty.
  if (!g.step([&] { lista = autoLista(); })) return autot;
  for (const std::string& nimi : lista) {
    AutoTiedot a;
    const bool luettu = g.step([&] {
      // This inner guard rethrows each fault it is given, so any fault while reading one
      // description fails the outer step, which reports it. The car is then left out rather than
      // judged on partly read data.
      Guard sisa([](const Fault& f) { throw f; });
      a = lueAutoTiedot(nimi, sisa);
    });
    if (luettu && sopiiVastukseksi(r, a)) autot.push_back(nimi);
  }
  return autot;
}

// The tests run in a fixed order and the first failing one gives the message. For example, a 1050
// kg car in o5 gets "Autosi painaa 1050 ja rajana on alle 1000".
std::string osallistumisEste(const Pelitilanne& t, const Luokkarajat& r, int maksu) {
  const std::string paino = std::to_string(t.Paino), raja = std::to_string(r.painoRaja);
  // The car counts as turbocharged whenever its Turbo part slot is non-empty.
  const bool turbo = !t.Osa[luokka::Turbo].empty();
  // The drive name gets the adjective ending, so "Etuveto" reads "Autosi on Etuvetoinen!".
  if (!r.vetotapa.empty() && t.Vetotapa != r.vetotapa) return " Autosi on " + t.Vetotapa + "inen!";
  if (r.hpRaja != 0 && t.Hp > r.hpRaja) return "Autosi hevosvoimat ylittävät " + std::to_string(r.hpRaja) + ":n";
  if (r.painoSuunta == "Alle" && t.Paino > r.painoRaja)
    return "Autosi painaa " + paino + " ja rajana on alle " + raja;
  if (r.painoSuunta == "Yli" && t.Paino < r.painoRaja) return "Autosi painaa " + paino + " ja rajana on yli " + raja;
  // Here a car of the limit year itself passes; only a later model is refused.
  if (r.vuosiRaja != 0 && t.Vuosimalli > r.vuosiRaja)
    return "Autosi vuosimalli on " + std::to_string(t.Vuosimalli) + " ja rajana on alle " +
           std::to_string(r.vuosiRaja);
  if (r.viritys == "NA" && turbo) return "Viritysmuotosi on turboahdettu, vaikka kisa on vapaastihengittäville";
  if (r.viritys == "Turbo" && !turbo) return "Viritysmuotosi on vapaastihengittävä, vaikka kisa on turboahdetuille";
  if (!maaSopii(r.maa, t.Valmistusmaa))
    return "Autosi valmistusmaa on " + t.Valmistusmaa + " vaikka pitäisi olla " + r.maa;
  // Money is checked only after every class test passes, and a balance equal to the fee is enough.
  if (t.Raha < maksu) return "Sinulla ei ole varaa osallistua kilpailuun!";
  return "";
}

const std::array<const char*, 50> cupEtunimet = {
    "Kalle", "Ville",  "Matti",  "Seppo", "Teppo",  "Jaakko", "Tomi",  "Kari",    "Teemu",  "Ari",
    "Jari",  "Jukka",  "Tapio",  "Markku", "Kalevi", "Joonas", "Janne", "Jani",    "Toni",   "Rami",
    "Roope", "Riku",   "Reijo",  "Saku",  "Ilpo",   "Ilkka",  "Olli",  "Esa",     "Erkko",  "Erkki",
    "Eero",  "Elias",  "Olavi",  "Rami",  "Lasse",  "Tuomas", "Marko", "Mikko",   "Veijo",  "Väinö",
    "Veikko", "Santeri", "Sakari", "Arto", "Allu",   "Antti",  "Aki",   "Turo",    "Risto",  "Taisto"};

namespace {

// Every surname of sukunimet except these three, kept in their order.
std::vector<const char*> cupSukunimet() {
  std::vector<const char*> nimet;
  for (const char* s : sukunimet) {
    const std::string n = s;
    if (n != "Paananen" && n != "Savela" && n != "Syvänen") nimet.push_back(s);
  }
  return nimet;
}

}  // namespace

SarjaTaulukko cupinKentta(const Luokkarajat& r, const std::vector<std::string>& vastukset, Rnd& rnd) {
  // Built on the first call and kept for the rest of the run.
  static const std::vector<const char*> suvut = cupSukunimet();
  SarjaTaulukko kentta{};
  for (KuljettajaRivi& rivi : kentta) {
    // Each row's name comes from two draws: a first name, then a surname.
    const char* etu = cupEtunimet[static_cast<std::size_t>(rnd.draw(50))];
    rivi[sarake::Nimi] = std::string(etu) + " " + suvut[static_cast<std::size_t>(rnd.draw(60))];
    const int n = static_cast<int>(vastukset.size());
    // The car index is drawn with bound n - 1, clamped at 0; with no cars the cell is left empty.
    const int k = rnd.draw(std::max(n - 1, 0));
    rivi[sarake::Auto] = n == 0 ? "" : vastukset[static_cast<std::size_t>(k)];
    // Redraws until the horsepower reaches half the ceiling. For vastusHp 350 the floor is 175.0,
    // so a draw of 174 is repeated.
    int h = 0;
    do h = rnd.draw(r.vastusHp);
    while (h < r.vastusHp / 2.0);
    rivi[sarake::Hp] = printform::whole(h);
    // Every rival starts on 0 points.
    rivi[sarake::Pisteet] = printform::whole(0);
  }
  return kentta;
}

void ArvoOsallistujat(const Luokkarajat& r, const std::vector<std::string>& vastukset, Rnd& rnd) {
  // Written under the cup key with the capitalised spelling; a write fault reaches the caller.
  kirjoitaRosteri(CupinTunnus, cupinKentta(r, vastukset, rnd), true);
}
