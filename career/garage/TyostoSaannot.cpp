/*
 * These are the machining rules: a table of sixteen operations, and the checks and panel lines the
 * workshop prints. Each table entry holds a caption, a picture, a price, an index into
 * Pelitilanne::Tyostetty, the fitted part it needs and its description. tyostonTila reads the
 * fitted parts in Osa and the flag, while tyosta reads Raha and writes both Raha and the flag. The
 * row builders return (column, text) pairs for the screen's tulosta.
 */
#include "career/garage/TyostoSaannot.h"

#include "common/Catalogues.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"

using namespace tyosto;
using T = TyostonTarve;

namespace {

// Kartaani and vauhtipyörä share their text after the first line.
std::vector<std::string> kevennys(const char* eka) {
  // The first line is the caller's, followed by four shared lines, so each of the two lightening
  // operations gets five lines.
  return {eka, "moottorin kiertävyyttä sekä", "tehoja korkeilla kierroksilla", "mutta heikentää vääntöä.",
          "Ei sisällä hajoamisriskejä."};
}

}  // namespace

// The table's index is the caption's position on the screen, and each entry's lippu picks the flag
// that marks it as done for good.
const std::array<Tyosto, 16> tyostot = {{
    {"Moottorin tasapainotus", "alakerta.jpg", 2000, MoottorinTasapainotus, T::Moottori,
     {"Moottorin tasapainoituksessa", "lohkon alakertaa kevennetään", "ja tasapainotetaan.",
      "Tasapainotuksella saadaan aikaan", "nopeammin kiertävä sekä tehokkaampi", "alakerta. Tasapainotukseen ei",
      "sisälly suuria hajoamisriskejä."}},
    {"Kannen avarrus", "avarruta.jpg", 800, KannenAvarrus, T::Kansi,
     {"Kannen avarrukseen sisältyy:", "Imu ja pakokanavien avarrus.", "Avarrus parantaa kannen imu ja",
      "pako virtauksia, joka vaikuttaa", "Kierroksiin ja kiihtyvyyteen.", "Avarrukseen sisältyy hajoamisriski"}},
    {"Laske kantta", "kansi2.jpg", 500, LaskeKantta, T::Kansi,
     {"Kannen laskeminen lisää", "moottorin kiertävyyttä ja", "kiihtyvyyttä.", "Kannen laskeminen on erittäin",
      "riskialtis viritys."}},
    {"Muotoile venttiilit", "venttiilit.jpg", 500, MuotoileVenttiilit, T::Kansi,
     {"Venttiileiden muotoilu", "parantaa imu ja pako", "virtauksia ja antaa paremman",
      "suorituskyvyn moottorillesi.", "Muotoiluun ei sisälly hajoamis", "riskejä."}},
    {"Vaihda takomännät", "mäntä.jpg", 1500, VaihdaTakomannat, T::Moottori,
     {"Takomännät parantavat moottorin", "suorituskykyä,", "sekä estävät hajoamisriskiä",
      "loppuun viritetyillä moottoreilla"}},
    {"Porauta sylinterit", "sylinteri.jpg", 2000, PorautaSylinterit, T::Moottori,
     {"Sylintereiden porautus lisää", "moottorin kuutiotilavuutta.", "Virityksen yhteydessä joudut",
      "aina vaihtamaan männät samalla.", "Porautus lisää moottorin tehoja,", "eikä siihen sisälly suuria",
      "hajoamisriskejä."}},
    {"Vapaavirta suodin", "suodin.jpg", 500, VapaavirtaSuodin, T::Kaasutin,
     {"Vapaavirtasuodin on tarkoitettu", "lähinnä ruiskuille ja turboille.", "Suotimen vaikutukset saadaan irti",
      "vasta loppuun viritetyissä", "koneissa. Ei sisälly hajoamisriskiä"}},
    {"Hukkaportin säätö", "hukkaportti.jpg", 500, HukkaportinSaato, T::Turbo,
     {"Hukkaportin säätöruuvi antaa", "sinulle vapaat kädet säätää turbon", "ahtopaineita. Säädöillä päätät itse",
      "turbon vaikutuksen sekä", "hajoamisriskin. Säädöillä saadaan", "aikaan valtavia tehomuutoksia."}},
    {"Asennuta teho lastu", "lastu.jpg", 800, AsennutaTehoLastu, T::Ruisku,
     {"Sips on tarkoitettu ainoastaan", "ruiskutekniikoille. Sipsillä", "säädetään ruiskulle paras",
      "mahdollinen teho. Sips:iin", "sisältyy pieni hajoamisriski"}},
    {"Teetä lukkoperä", "lukkoperä.jpg", 300, TeetaLukkopera, T::Perä,
     {"Lukkoperä on tarkoitettu vain", "takavetoisille autoille. Lukko", "antaa autollesi tuplasti enemmän",
      "pitoa kiihdyttäessä. Lukkoperään", "sisältyy pieni hajoamisriski."}},
    {"Kevennytä kartaani", "kartaani.jpg", 300, KevennytaKartaani, T::Perä, kevennys("Kartaanin kevennys parantaa")},
    {"Kevennytä vauhtipyörä", "vauhtipyörä.jpg", 300, KevennytaVauhtipyora, T::Moottori,
     kevennys("Vauhtipyörän kevennys parantaa")},
    {"Kevennytä koria", "kori.jpg", 5000, KevennytaKoria, T::Kori,
     {"Korin kevennys vaikuttaa", "auton kiihtyvyyteen.", "Korin kevennys on hyvä, mutta",
      "kallis viritys. Ei sisällä", "hajoamisriskejä."}},
    {"Poista kierrosten rajoitin", "jakaja.jpg", 100, PoistaKierrostenRajoitin, T::Moottori,
     {"Rajoittimen poisto on erittäin", "riskialtis viritys, mutta sillä", "saadaan erittäin suuret tehot",
      "irti varsinkin turbolla, jossa", "ahtopaineet ovat korkeat.", "Sisältää suuret hajoamisriskit"}},
    {"Asenna tuplalevy kytkin", "kytkin.jpg", 500, AsennaTuplalevyKytkin, T::Moottori,
     {"Tuplalevy kytkin on tarkoitettu", "ralliautoille sekä nopeisiin", "vaihteenvaihtoihin ja turhan",
      "kytkimen luiston estämiseen.", "Kytkimellä haet paremman pidon", "niin lähdöissä kuin vaihdossa.",
      "Kytkimeen ei sisälly hajoamisriskiä."}},
    {"Vaihda isompi bensapumppu", "bensapumppu.jpg", 500, VaihdaIsompiBensapumppu, T::Moottori,
     {"Isompi bensapumppu jaksaa pumpata", "enemmän bensiiniä nopeammin", "kaasuttimelle. Vaihto ei tuo",
      "lisää hevosvoimia, mutta loppuun", "viritetyissä koneissa se on", "lähes pakollinen. Ei sisällä",
      "hajoamisriskiä."}},
}};

namespace {

// Kori needs a car in use, and Ruisku needs the carburettor slot to hold an injection. Every other
// need only asks for a non-empty slot.
bool osaPaikallaan(const Pelitilanne& t, TyostonTarve tarve) {
  switch (tarve) {
    case T::Kori: return t.autoKaytossa();
    case T::Moottori: return !t.Osa[luokka::Moottori].empty();
    case T::Kansi: return !t.Osa[luokka::Kansi].empty();
    case T::Kaasutin: return !t.Osa[luokka::Kaasutin].empty();
    case T::Ruisku: return onRuisku(t.Osa[luokka::Kaasutin]);
    case T::Turbo: return !t.Osa[luokka::Turbo].empty();
    case T::Perä: return !t.Osa[luokka::Perä].empty();
  }
  // A value outside the enum counts as not fitted.
  return false;
}

}  // namespace

// The need is checked before the flag, so a done operation whose part has since been removed shows
// as Mahdoton (cross) rather than Tehty.
TyostonTila tyostonTila(const Pelitilanne& t, const Tyosto& o) {
  if (!osaPaikallaan(t, o.tarve)) return TyostonTila::Mahdoton;
  return t.Tyostetty[o.lippu] ? TyostonTila::Tehty : TyostonTila::Avoin;
}

// This checks only money and then the flag. The fitted part is left to tyostonTila, which keeps
// the button off. With Raha 400 and a price of 500 the answer is EiVaraa even when the operation
// is done. With exactly 500 it is paid and Raha goes to 0.
TyostonTulos tyosta(Pelitilanne& t, const Tyosto& o) {
  if (t.Raha < o.hinta) return TyostonTulos::EiVaraa;
  if (t.Tyostetty[o.lippu]) return TyostonTulos::JoTehty;
  t.Raha -= static_cast<float>(o.hinta);
  t.Tyostetty[o.lippu] = true;
  return TyostonTulos::Tehty;
}

// Two blank rows at column 5 push the description below the top of the sheet.
std::vector<PaneelinRivi> kuvausRivit(const Tyosto& o) {
  std::vector<PaneelinRivi> r{{5, ""}, {5, ""}};
  for (const std::string& rivi : o.kuvaus) r.push_back({5, rivi});
  return r;
}

// Four blank rows lower the message, and its second line is indented to column 8.
std::vector<PaneelinRivi> mahdotonRivit() {
  return {{5, ""}, {5, ""}, {5, ""}, {5, ""}, {5, "Ei sinulle ole edes osaa"}, {8, "mitä työstää!"}};
}

// Each outcome has three blank rows and its text at column 10, and the second line of JoTehty
// starts at 13.
std::vector<PaneelinRivi> tulosRivit(TyostonTulos tulos) {
  switch (tulos) {
    case TyostonTulos::EiVaraa:
      return {{10, ""}, {10, ""}, {10, ""}, {10, "Sinulla ei ole varaa"}, {10, "työstää kyseistä osaa!!"}};
    case TyostonTulos::JoTehty:
      return {{10, ""}, {10, ""}, {10, ""}, {10, "Sinä olet jo työstänyt"}, {13, "kyseisen osan!!"}};
    case TyostonTulos::Tehty:
      return {{10, ""}, {10, ""}, {10, ""}, {10, "Työstit kyseisen osan."}};
  }
  // This is reached only with a value outside the enum, and it gives an empty panel.
  return {};
}
