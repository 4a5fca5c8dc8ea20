/*
 * Holds the parts shop's rules as functions over the career record and the shop state, which the
 * Tek screen calls. They give each category's description and condition key, refuse the rear axle
 * for front-wheel drive, list the catalogue up to the car's limit with prices rising by row, and
 * build the panel texts. ura::osta checks money and a repeated purchase, then charges the price,
 * adds the spare and renews a condition. kuvaAskel and ikkunaAskel give one timer step of the
 * slide.
 */
#include "career/garage/TekSaannot.h"

#include <algorithm>
#include <array>

#include "common/Catalogues.h"
#include "career/model/Pelitilanne.h"

namespace ura {

namespace {

using Kuvaus = std::vector<const char*>;
// One description per category, in category index order, each line printed at column 2 by
// luokanKuvaus.
const std::array<Kuvaus, OsaLuokkia> kuvaukset = {{
    {"", "                Lohko/Moottori", "Moottori on autosi voimanlähde joka määrää",
     "perus hevosvoimat. Korisi konetila määrää", "kuinka suuren moottorin voit autoosi asentaa.",
     "Moottoreita on 4 sylinterisistä lohkoista", "aina 12 sylinterisiin V malleihin asti.",
     "Suuremman moottorin asentaminen on lähes aina", "tehokkain viritysmahdollisuus, koska",
     "se lisää tehoa huomattavasti, eikä se ole", "konerikkoa lisäävä asennus."},
    {"                   Kansi", "Kansi sijaitsee lohkon päällä ja se huolehtii",
     "moottorin venttiileistä sekä pako ja imu", "virtauksista. Kantta ostaessa on oltava",
     "tarkkana että ostaa yhteensopivan kannen.", "Kansia on vain lohkolle 2 sopivaa yhdistelmää",
     "eli vakio malli sekä twincam. Esim S-4 lohkon", "kannet : 8-vent. sekä 16-vent.",
     "Toiset yhdistelmät eivät sovi yhteen.", "Kannen työstämisellä saadaan uskomattoman",
     "paljon tehoa irti moottorista, mutta se", "saattaa olla riskialtis konerikolle."},
    {"", "                Nokka-akseli", "Nokka-akseli on kannen venttiileiden",
     "liikuttaja akseli, jonka nostokulman", "jyrkkyydellä voidaan antaa venttiileille",
     "nopeampi liike ja näin moottorille", "nopeampi kierrosten otto ja teho.",
     "Nokka-akselin muuttamisella on hajoamis", "riski, mutta sillä saadaan huomattavasti",
     "tehoa irti vakio moottoristakin."},
    {"", "               Kaasutin/Ruisku", "Kaasutin/Ruisku on moottorin ruoanlähde,",
     "jolla määrätään moottorin bensansaanti.", "Kaasuttimilla saadaan moottorille suuret",
     "tehot, kunhan viritys on suhteellista.", "Ruisku ei ole kovin tehokas järjestelmä,",
     "mutta hyvällä ruiskulla ja sips sarjalla", "saadaan hyvin säädetty ja tehokas moottori"},
    {"", "               Vaihteisto", "Vaihteisto määrää auton perus välityksen",
     "Vaihteistolla määrätään auton kiihtyvyys", "suhteutettuna hevosvoimiin. Sport mallin",
     "vaihteistossa pykältäminen tapahtuu", "nopeammin, joka nopeuttaa pelvantotä.",
     "Vaihteisto on hyvä viritys, jolla saadaan", "aikaan nopeita kiihdytyksiä ilman suurta",
     "hajoamisriskiä."},
    {"", "               Perä", "Perällä säädetään auton välityssuhdetta.",
     "Pitkä perä antaa autolle suuren vauhdin,", "mutta sakottaa kiihtyvyydessä. Lyhyt perä",
     "antaa nopean kiihdytyksen, mutta jättää", "loppunopeuden heikoksi. Perissä on lisäksi",
     "kestävyyseroja eri pulttimäärillä.", "Esim 4-pultti on kevyt, mutta heikko",
     "6-pultti on painava, mutta kestää rasitusta."},
    {"", "                  Turbo", "Turbo on viritys jolla ahdetaan ilmaa",
     "joko remmiahdolla tai pakoahdolla moottorille", "Turboon voidaan lisäasentaa portin säädön,",
     "jolla saadaan turbosta irti uskomattomat", "tehot, mutta suuri konerikon mahdollisuus.",
     "Turboa ei voida asentaa peltisarjan kanssa."},
    {"", "                  Cooler", "Cooler on turbon ilman jäähdytin.",
     "Cooler on hyödytön ilman turboa, mutta", "se on turbolle erittäin hyödyllinen.",
     "Cooler lisää turbon tehoa sekä estää", "yliahdetun turbon hajoamista."},
    {"", "               Pakosarjat", "Pakosarjoissa ei ole muita viritysosia",
     "kuin peltisarjat. Muut pakosarjat ovat", "pakollisia ostoja eri viritysyhdistelmissä",
     "esim turbon kannalta.", "Peltisarjalla saadaan melko suuret tehot",
     "irti, jos moottori on loppuun viritetty."},
    {"", "               Putkisto", "Putkisto vaikuttaa pakovirtauksiin.",
     "Pienillä hevosvoimilla putkistolla", "ei ole suurta virkaa.",
     "Putkisto antaa muhkeat äänet autolle.", "Suurin vaikutus saadaan peltisarjan ja",
     "hyvän sport putkiston avulla."},
    {"", "               Imusarja", "", "Imusarja ei ole viritysosa, vaan",
     "se määräytyy eri viritysyhdistelmistä.", "Esim turbo/ruisku/tupla järjestelmistä."},
    {"", "               Vanteet", "Vanteilla haetaan eri välityssuhteita",
     "tuumakokoja vaihtamalla. Vanteilla saadaan", "aikaan myös pyörivien osien kevennystä",
     "ostamalla kevyet erikoisvanteet.", "Vanteiden vaihtaminen on helppo keino",
     "saada auton välityssuhdetta muuttumaan.", "Vanteisiin ei sisälly hajoamisriskiä."},
    {"", "            Kumi/Rengas", "Kumit ovat suurin vaikuttaja auton pidon",
     "kanssa. Kapeat kumit ja suuret hevosvoimat", "aiheuttavat turhaa sutimista lähdöissä.",
     "Kumit tulee valita oikein vannekoon mukaan"},
    {"", "               Alusta", "Alusta ei ole viritysosa, vaan sillä",
     "määrätään korin jäykkyys lähdössä.", "Alustasarjaan kuuluu jouset sekä",
     "iskunvaimentimet, joilla saadaan", "määrättyä eri jäykkyyksiä.",
     "Parhaat tulokset saadaan aikaan", "säädettävällä alustalla."},
}};

// Adds `n` default lines: column 0, empty text.
void tyhjia(Tekstit& r, int n) { r.insert(r.end(), static_cast<std::size_t>(n), TekstiRivi{}); }

// The condition a bought part of the keyed category renews.
int* kunto(Pelitilanne& t, const std::string& avain) {
  // Only these four keys name a condition; any other key, including the empty one, gives nullptr
  // and the purchase renews nothing.
  if (avain == "Moottori") return &t.MootHaj;
  if (avain == "Vaihteisto") return &t.VaihtHaj;
  if (avain == "Kumit") return &t.RenkHaj;
  if (avain == "Turbo") return &t.TurbHaj;
  return nullptr;
}

}  // namespace

Tekstit luokanKuvaus(int k) {
  Tekstit r;
  // at() throws for a category index outside the table.
  for (const char* rivi : kuvaukset.at(k)) r.push_back({2, rivi});
  return r;
}

std::string luokanAvain(int k) {
  // The four categories with a wearing condition get their word as key; the rest get an empty key,
  // which kunto ignores.
  switch (k) {
    case luokka::Moottori:
    case luokka::Vaihteisto:
    case luokka::Turbo:
    case luokka::Kumit: return osaLuokat[k].sana;
    default: return "";
  }
}

bool eiPeraa(const Pelitilanne& t, int k) { return k == luokka::Perä && t.Vetotapa == "Etuveto"; }

Tekstit etuvetoTeksti() {
  Tekstit r;
  tyhjia(r, 4);
  r.push_back({3, "     Autosi on etuvetoinen!"});
  return r;
}

std::vector<std::string> kaupanOsat(const Pelitilanne& t, int k) {
  // The catalogue is read only up to the car's limit for the category; at() throws for a bad
  // index.
  return lueLuettelo(k, t.OsaRaja.at(k));
}

// Row 0 costs 500 and each row further down costs 500 more, so row 3 costs 2000.
int kaupanHinta(int listanIndeksi) { return 500 * (listanIndeksi + 1); }

// From column 3, as the panel's other lines: column 0 lies left of the paper.
Tekstit autossaRivi(const std::string& autossa) { return {{3, AutossasiAlku + autossa}}; }

Tekstit valintaTekstit(const Pelitilanne& t, const std::string& autossa, const std::string& osa,
                       int hinta) {
  Tekstit r;
  // The "in your car" line appears only when an engine is fitted; otherwise the panel starts with
  // blank lines.
  if (!t.Osa[luokka::Moottori].empty()) r = autossaRivi(autossa);
  tyhjia(r, 3);
  r.push_back({3, t.AutoNimi});
  tyhjia(r, 2);
  r.push_back({5, osa});
  r.push_back({5, "Hinta :" + std::to_string(hinta)});
  return r;
}

OstoTulos osta(Pelitilanne& t, Kauppa& kauppa, const std::string& avain, const std::string& osa,
               int hinta) {
  OstoTulos o{Osto::Ostettu, {}};
  tyhjia(o.paneeli, 3);
  // Money is checked before the repeat check. Example: 1200 in cash against a price of 1500 gives
  // EiVaraa.
  if (static_cast<float>(hinta) > t.Raha) {
    o.tulos = Osto::EiVaraa;
    o.paneeli.insert(o.paneeli.end(), {{5, "Ei sinulla ole"}, {5, "varaa ostaa"}, {6, osa + "!"}});
    return o;
  }
  // Only the last purchase is remembered, so buying A, then B, then A again is allowed.
  if (osa == kauppa.viimeksiOstettu) {
    o.tulos = Osto::JoOstettu;
    o.paneeli.insert(o.paneeli.end(),
                     {{5, "Sinä ostit jo"}, {5, "kyseisen osan"}, {6, osa + "!"}});
    return o;
  }
  t.Raha -= static_cast<float>(hinta);
  t.Varaosat.push_back(osa);
  kauppa.viimeksiOstettu = osa;
  // A bought engine, gearbox, tyre set or turbo sets its condition to 100.
  if (int* k = kunto(t, avain)) *k = 100;
  tyhjia(o.paneeli, 1);
  o.paneeli.push_back({4, osa + " ostettu"});
  return o;
}

double kuvaAskel(double top, int scrollaus) {
  // The picture moves down by 150 + scrollaus twips a tick without passing its final position;
  // with scrollaus 50 it moves 200.
  if (top >= KuvaPerilla) return top;
  return std::min(KuvaPerilla, top + 150 + scrollaus);
}

double ikkunaAskel(double vasen, int scrollaus) {
  // The panel moves left by 2 × scrollaus + 200 twips a tick, clamped at its final position; with
  // scrollaus 50 it moves 300.
  if (vasen <= IkkunaPerilla) return vasen;
  return std::max(IkkunaPerilla, vasen - (2 * scrollaus + 200));
}

}  // namespace ura
