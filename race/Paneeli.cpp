/*
 * Builds the settings panel's field table and switch conversions over a race order. Each value
 * field names a path of member pointers into the order, and a template turns that path into two
 * captureless converters, one that shows the value and one that sets it from typed text, together
 * with the data file and line the value is read from. A field that belongs to the panel itself
 * carries a pointer to one of the panel's strings instead. teksti and kirjoita test that pointer
 * first; otherwise they use the unread list, keyed by file and line. A failed conversion marks its
 * line unread and a good one clears the mark.
 */
#include "race/Paneeli.h"

#include <algorithm>
#include <cmath>

#include "common/PrintForm.h"
#include "platform/Fault.h"
#include "race/Luvut.h"

namespace kisa {

namespace {

// A value of the order by its path of members: jäsen<&RaceOrder::auto_, &KisaAuto::Hp>.
template <auto... Polku>
auto& jäsen(RaceOrder& o) {
  // The fold applies .* from left to right, so jäsen<Auto, &KisaAuto::Hp>(o) is
  // (o.*Auto).*&KisaAuto::Hp, that is o.auto_.Hp. It is returned by reference so that the setters
  // can assign through it.
  return (o .* ... .* Polku);
}
template <auto... Polku>
const auto& jäsen(const RaceOrder& o) {
  return (o .* ... .* Polku);
}

// A whole-number value of `tiedosto`'s line `rivi`.
template <auto... Polku>
Paneeli::Kenttä kokonainen(const char* name, const char* caption, const char* tip,
                           const char* tiedosto, int rivi) {
  // The path is a template argument, so the lambdas capture nothing and convert to the plain
  // function pointers näytä and aseta of Kenttä.
  return {name, caption, tip, tiedosto, rivi,
          [](const RaceOrder& o) { return std::to_string(jäsen<Polku...>(o)); },
          [](RaceOrder& o, std::string_view t) {
            // A Fault thrown by toWhole leaves the member unchanged; kirjoita catches it and marks
            // the field's line unread.
            jäsen<Polku...>(o) = static_cast<int>(printform::toWhole(t));
          }};
}

// A number that may carry a fraction.
template <auto... Polku>
Paneeli::Kenttä luku(const char* name, const char* caption, const char* tip, const char* tiedosto,
                     int rivi) {
  // The same as kokonainen, but the text goes through luvut::shown and luvut::number, so a
  // fractional value like Kiihtyvyys keeps its fraction.
  return {name, caption, tip, tiedosto, rivi,
          [](const RaceOrder& o) { return luvut::shown(jäsen<Polku...>(o)); },
          [](RaceOrder& o, std::string_view t) { jäsen<Polku...>(o) = luvut::number(t); }};
}

// Only name, caption, tip and oma are set. The file stays null and the converters are never
// called, because teksti and kirjoita return early on oma.
Paneeli::Kenttä oma(const char* name, const char* caption, const char* tip,
                    std::string Paneeli::*arvo) {
  Paneeli::Kenttä k{name, caption, tip};
  k.oma = arvo;
  return k;
}

constexpr const char* Tiedot = "tiedot.tmp";
constexpr const char* Vastus = "vastus.tmp";
constexpr auto Auto = &RaceOrder::auto_;
constexpr auto Kunto_ = &KisaAuto::kunto;
constexpr auto Vast = &RaceOrder::vastus;

}  // namespace

// The Ahtopaine below maps to the boost switch through ahtosäätö, and "Auto" puts the gearbox
// switch at 1.
RaceOrder Paneeli::oletus() {
  RaceOrder o;
  KisaAuto& a = o.auto_;
  a.Hp = 60;
  a.Vaihteita = 5;
  a.Pitoarvo = 0;
  a.Kiihtyvyys = 2;
  a.Tyhjäkäynti = 6;
  a.Vaihteistoarvo = 0;
  a.HuonoSäätö = 0;
  a.Putkistoarvo = 10;
  a.Sytytys = 0;
  a.Rajoitin = 26;
  a.Vaihtoaika = 5;
  a.Vaihteistotyyppi = "Auto";
  a.Turbollinen = false;
  a.Ahtopaine = 2;  // the boost switch at 20
  a.kunto = {100, 100, 100, 100};
  Vastustaja& v = o.vastus;
  v.hp = 0;
  v.vaihteet = 4;
  v.pito = 10;
  v.turbo = true;
  v.putkisto = 20;
  v.rajoitin = 26;
  v.vali = 1;
  return o;
}

const std::vector<Paneeli::Kenttä>& Paneeli::kentät() {
  static const std::vector<Kenttä> list = {
      kokonainen<Auto, &KisaAuto::Hp>("tehoz", "Teho/HP :", "Hevosvoimiin ym vaikuttava tekijä (0-10)",
                                     Tiedot, 1),
      kokonainen<Auto, &KisaAuto::Vaihteita>("gear", "Vaihteet :", "", Tiedot, 6),
      kokonainen<Auto, &KisaAuto::Pitoarvo>("pitoz", "Pito :", "Kuinka hyvä pito (n. 0-100)", Tiedot,
                                           3),
      oma("taajuusz", "Taajuus :", "Eri tietokoneille säädettävä nopeus", &Paneeli::taajuusz),
      luku<Auto, &KisaAuto::Kiihtyvyys>("kiihtyvyysz", "Kiertävyys", "Auton kierrosten otto (1-4)",
                                        Tiedot, 5),
      kokonainen<Auto, &KisaAuto::Tyhjäkäynti>(
          "Tyhjäkäyntiz", "Tyhjäkäynti", "Alle 5 auto voi sammua! Älä säädä alle 3 tai peli jumittaa!",
          Tiedot, 4),
      kokonainen<Auto, &KisaAuto::Vaihteistoarvo>("Väliz", "Välityssuhd",
                                                 "Vaihteiston/Perän suhde (n.1-40)", Tiedot, 2),
      kokonainen<Auto, &KisaAuto::HuonoSäätö>("huonosäätöz", "Huonosäätö", "", Tiedot, 20),
      kokonainen<Auto, &KisaAuto::Putkistoarvo>("putkistoz", "Putkisto",
                                               "Putkiston äänen voimakkuus (n. 0-25)", Tiedot, 16),
      kokonainen<Auto, &KisaAuto::Sytytys>("Sytkäz", "Sytkä", "", Tiedot, 21),
      kokonainen<Auto, &KisaAuto::Rajoitin>("rphmaxz", "Max RPH / Rajoitin",
                                           "Kierrosten rajoittaja noin (25-36)", Tiedot, 11),
      kokonainen<Auto, &KisaAuto::Vaihtoaika>(
          "vaihteenvaihtoz", "Vaihteenvaihto:",
          "Vaihteenvaihdon kesto, vaikuttaa laatikon laatu onko sport (2-6)", Tiedot, 7),
      kokonainen<Auto, Kunto_, &Kunto::moottori>("moottorihajoz", "Moottori", "", Tiedot, 12),
      kokonainen<Auto, Kunto_, &Kunto::turbo>("turbohajoz", "Turbo", "", Tiedot, 13),
      kokonainen<Auto, Kunto_, &Kunto::vaihteisto>("lootahajoz", "Laatikko", "", Tiedot, 14),
      kokonainen<Auto, Kunto_, &Kunto::renkaat>("RengasHajoz", "Renkaat", "", Tiedot, 15),
      kokonainen<Vast, &Vastustaja::hp>("hp2z", "Vastus HP", "", Vastus, 2),
      kokonainen<Vast, &Vastustaja::vaihteet>("gear2", "Vast. Vaih", "", Vastus, 3),
      luku<Vast, &Vastustaja::pito>("pito2z", "Vast. Pito", "", Vastus, 4),
      {"Turbo2z", "Turbo??", "", Vastus, 5,
       [](const RaceOrder& o) { return printform::truth(o.vastus.turbo); },
       [](RaceOrder& o, std::string_view t) { o.vastus.turbo = printform::toTruth(t); }},
      kokonainen<Vast, &Vastustaja::putkisto>("Putki2z", "Vas.Putkis", "", Vastus, 6),
      kokonainen<Vast, &Vastustaja::rajoitin>("RPHMax2z", "RPHMax", "", Vastus, 7),
      kokonainen<Vast, &Vastustaja::vali>("Väli2z", "Vs. Välitys", "", Vastus, 8),
      oma("aikaz", "1/4M aika :", "", &Paneeli::aikaz),
      oma("reaktioz", "Reaktio aika", "", &Paneeli::reaktioz),
      oma("Aika2z", "Tietokone 1/4 aika:", "", &Paneeli::Aika2z),
      oma("Voititko", "Voititko???", "", &Paneeli::Voititko),
  };
  // Besides the template-built fields, Turbo2z is written out by hand because a truth value
  // converts through printform::truth and toTruth, not through a number.
  return list;
}

// Finds a field by linear search on the exact, case-sensitive name ("gear" and "gear2" are
// different fields). An unknown name throws Fault InvalidProperty carrying that name and never
// returns a dangling reference.
const Paneeli::Kenttä& Paneeli::kenttä(std::string_view name) {
  const auto& all = kentät();
  auto it = std::find_if(all.begin(), all.end(), [&](const Kenttä& k) { return name == k.name; });
  if (it == all.end()) throw Fault(fault::InvalidProperty, std::string(name));
  return *it;
}

std::string Paneeli::teksti(const Kenttä& k, const RaceOrder& o, const Lukematta& lukematta) const {
  if (k.oma) return this->*k.oma;
  // An unread value shows as an empty field, whatever the order holds for it, so the tester sees
  // which lines failed to read.
  return lukematta.onko(k.tiedosto, k.rivi) ? std::string() : k.näytä(o);
}

// The panel's own fields store the text as typed, with no conversion.
void Paneeli::kirjoita(const Kenttä& k, std::string_view text, RaceOrder& o, Lukematta& lukematta) {
  if (k.oma) {
    this->*k.oma = std::string(text);
    return;
  }
  try {
    k.aseta(o, text);
    lukematta.poista(k.tiedosto, k.rivi);
  } catch (const Fault&) {
    lukematta.lisaa(k.tiedosto, k.rivi);
  }
}

// Only the exact text "Manual" counts as manual (2); any other type, including an empty one, reads
// as automatic (1).
int Paneeli::laatikko(const RaceOrder& o) { return o.auto_.Vaihteistotyyppi == "Manual" ? 2 : 1; }

std::string Paneeli::laatikkoz(const RaceOrder& o) {
  return laatikko(o) == 2 ? "Manuaali" : "Automaatti";
}

// Every scroll value other than 2 writes "Auto", so a 0 or a 3 selects automatic.
void Paneeli::asetaLaatikko(RaceOrder& o, int scroll) {
  o.auto_.Vaihteistotyyppi = scroll == 2 ? "Manual" : "Auto";
}

int Paneeli::ahtosäätö(const RaceOrder& o) {
  // For example, 2.5 bar gives floor(12.5) + 10 = 22, and 5 bar gives 35, which is capped to 30.
  const double v = std::floor(o.auto_.Ahtopaine * 5) + 10;
  return v > 30 ? 30 : static_cast<int>(v);  // the reading refuses a pressure below 0
}

void Paneeli::asetaAhto(RaceOrder& o, int ahtosäätöz) {
  // Comparing with the derived position keeps a fractional pressure when the switch has not moved.
  // At 2.3 bar the switch reads 21: passing 21 keeps 2.3, while passing 22 sets (22 - 10) / 5 =
  // 2.4.
  if (ahtosäätöz != ahtosäätö(o)) o.auto_.Ahtopaine = (ahtosäätöz - 10) / 5.0;
}

namespace paneeli {
// These are display texts for the controls that are not text fields; nothing in this file reads
// them.
const char* const LaatikkoTip = "Haluatko itse vaihtaa vaihdetta.";
const char* const TurboCaption = "Turbo (E/K)";
const char* const TurboTip = "Onko autossa turboa?";
const char* const AhtoCaption = "Ahtopaine:";
const char* const AhtoTip =
    "Vasemmalla turbo on käytössä koko ajan mutta pienillä paineilla, oikealla suuret paineet "
    "mutta turbo ottaa piikin kierrosten lopussa.";
const char* const StereoCaption = "Stereo ääni";
const char* const HajoCaption = "Hajoaminen%";
const char* const MhzTip =
    "Tietokoneen nopeuteen vaikuttaa myös käyttöjärjestelmä, win xp nopeuttaa peliä puolella. Ja "
    "kyseinen peli on kalibroitu xp:lle";
const char* const Ohje =
    "Pidä hiirtä valitsemasi säädön päällä niin näet vaikutukset. Näppäimet : (Nuolinäppäin "
    "Ylös) = startti, jos auto sammuksissa, muuten kierrosten otto. (Välilyönti) = Lähtö jos "
    "auto paikallaan, jos manuaali laatikko niin vaihteen vaihto suurempaan. Huom! Manuaali "
    "laatikon kanssa on varottava ettei pykällä heti lähdössä 1 vaihteelta 3 tai autosi saattaa "
    "sammua. Jos auto sammuu kesken ajon paina ylös. Kiihdyttäessä ei tarvitse painaa koko "
    "aikaa ylös. Muista että säädöissä ei ole rajoitinta, joten varo tekemästä liian isoja "
    "säätöjä, sillä peli saattaa muuten jumittaa. Ahtosäätö : Vasemmalla turbolla pienet "
    "paineet mutta alhaisilla kierroksilla käytössä, Oikealla suuret paineet mutta turbo ottaa "
    "piikin kierrosten lopussa.";
}  // namespace paneeli

}  // namespace kisa
