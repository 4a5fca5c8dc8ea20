#include "race/Paneeli.h"

namespace kisa {

Paneeli::Paneeli()
    : tehoz("60"),
      gear("5"),
      pitoz("0"),
      taajuusz("30"),
      kiihtyvyysz("2"),
      Tyhjäkäyntiz("6"),
      Väliz("0"),
      huonosäätöz("0"),
      putkistoz("10"),
      Sytkäz("0"),
      rphmaxz("26"),
      vaihteenvaihtoz("5"),
      scroll(1),
      turboz(0),
      ahtosäätöz(20),
      Stereoz(true),
      moottorihajoz("100"),
      turbohajoz("100"),
      lootahajoz("100"),
      RengasHajoz("100"),
      hp2z("0"),
      gear2("4"),
      pito2z("10"),
      Turbo2z("True"),
      Putki2z("20"),
      RPHMax2z("26"),
      Väli2z("1"),
      aikaz("0"),
      reaktioz("0"),
      Aika2z("0"),
      Voititko("?") {}

std::string Paneeli::laatikkoz() const { return scroll == 2 ? "Manuaali" : "Automaatti"; }

const std::vector<Paneeli::Kenttä>& Paneeli::kentät() {
  static const std::vector<Kenttä> list = {
      {"tehoz", "Teho/HP :", "Hevosvoimiin ym vaikuttava tekijä (0-10)", &Paneeli::tehoz},
      {"gear", "Vaihteet :", "", &Paneeli::gear},
      {"pitoz", "Pito :", "Kuinka hyvä pito (n. 0-100)", &Paneeli::pitoz},
      {"taajuusz", "Taajuus :", "Eri tietokoneille säädettävä nopeus", &Paneeli::taajuusz},
      {"kiihtyvyysz", "Kiertävyys", "Auton kierrosten otto (1-4)", &Paneeli::kiihtyvyysz},
      {"Tyhjäkäyntiz", "Tyhjäkäynti",
       "Alle 5 auto voi sammua! Älä säädä alle 3 tai peli jumittaa!", &Paneeli::Tyhjäkäyntiz},
      {"Väliz", "Välityssuhd", "Vaihteiston/Perän suhde (n.1-40)", &Paneeli::Väliz},
      {"huonosäätöz", "Huonosäätö", "", &Paneeli::huonosäätöz},
      {"putkistoz", "Putkisto", "Putkiston äänen voimakkuus (n. 0-25)", &Paneeli::putkistoz},
      {"Sytkäz", "Sytkä", "", &Paneeli::Sytkäz},
      {"rphmaxz", "Max RPH / Rajoitin", "Kierrosten rajoittaja noin (25-36)", &Paneeli::rphmaxz},
      {"vaihteenvaihtoz", "Vaihteenvaihto:",
       "Vaihteenvaihdon kesto, vaikuttaa laatikon laatu onko sport (2-6)",
       &Paneeli::vaihteenvaihtoz},
      {"moottorihajoz", "Moottori", "", &Paneeli::moottorihajoz},
      {"turbohajoz", "Turbo", "", &Paneeli::turbohajoz},
      {"lootahajoz", "Laatikko", "", &Paneeli::lootahajoz},
      {"RengasHajoz", "Renkaat", "", &Paneeli::RengasHajoz},
      {"hp2z", "Vastus HP", "", &Paneeli::hp2z},
      {"gear2", "Vast. Vaih", "", &Paneeli::gear2},
      {"pito2z", "Vast. Pito", "", &Paneeli::pito2z},
      {"Turbo2z", "Turbo??", "", &Paneeli::Turbo2z},
      {"Putki2z", "Vas.Putkis", "", &Paneeli::Putki2z},
      {"RPHMax2z", "RPHMax", "", &Paneeli::RPHMax2z},
      {"Väli2z", "Vs. Välitys", "", &Paneeli::Väli2z},
      {"aikaz", "1/4M aika :", "", &Paneeli::aikaz},
      {"reaktioz", "Reaktio aika", "", &Paneeli::reaktioz},
      {"Aika2z", "Tietokone 1/4 aika:", "", &Paneeli::Aika2z},
      {"Voititko", "Voititko???", "", &Paneeli::Voititko},
  };
  return list;
}

namespace paneeli {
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
