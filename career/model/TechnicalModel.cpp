/*
 * Rebuilds the car's figures in the career record from the names in the part slots, the machining
 * flags and the adjustments. Fixed tables map each part name to the amounts it adds, looked up by
 * exact name. laskeTekniikka runs the step functions in a fixed order, each adding to fields that
 * earlier steps set, with half-even rounding at the points where a float joins an integer. The
 * readiness check and the panel texts are read from the same record, and tekniikkaPaneeli reruns
 * the whole calculation before it formats anything.
 */
#include "career/model/TechnicalModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "career/model/Pelitilanne.h"
#include "common/PrintForm.h"

namespace {

// ---- tables ------------------------------------------------------------------------------

const MoottoriRivi moottorit[] = {
    {"1.0l-s4", 1, "s", 4, 2},        {"1.2l-s4", 5, "s", 4, 3},
    {"1.3l-s4", 8, "s", 4, 4},        {"1.5l-s4", 10, "s4", 4, 5},
    {"1.6l-s4", 15, "s4", 4, 6},      {"1.8l-s4", 30, "s42", 4, 7},
    {"1.9l-s4", 35, "s42", 4, 8},     {"2.0l-s4", 40, "s42", 4, 9},
    {"2.0l-s6", 60, "s6", 6, 10},     {"2.0l-s5", 55, "s5", 5, 11},
    {"2.2l-s4", 62, "s42", 4, 12},    {"2.2l-s5", 70, "s6", 5, 12},
    {"2.2l-s6", 80, "s6", 6, 13},     {"2.3l-s6", 90, "s6", 6, 14},
    {"2.5l-s5", 100, "s5", 5, 15},    {"2.5l-s6", 115, "s62", 6, 16},
    {"2.5l-v6", 120, "v6", 6, 17},    {"2.8l-s5", 125, "s5", 5, 18},
    {"2.8l-s6", 140, "s62", 6, 19},   {"3.0l-s6", 150, "s62", 6, 20},
    {"3.0l-v6", 155, "v6", 6, 21},    {"3.3l-s6", 165, "s62", 6, 22},
    {"3.3l-v6", 180, "v6", 6, 23},    {"3.5l-s6", 190, "s62", 6, 24},
    {"3.5l-v6", 205, "v62", 6, 25},   {"3.8l-v6", 220, "v62", 6, 26},
    {"4.0l-v6", 235, "v62", 6, 27},   {"4.0l-v8", 250, "v8", 8, 28},
    {"4.5l-v6", 265, "v63", 6, 28},   {"4.5l-v8", 280, "v8", 8, 28},
    {"5.0l-v6", 295, "v63", 6, 29},   {"5.0l-v8", 310, "v8", 8, 30},
    {"5.5l-v6", 318, "v63", 6, 31},   {"5.5l-v8", 325, "v8", 8, 32},
    {"6.0l-v8", 340, "v8", 8, 33},    {"6.5l-v8", 355, "v8", 8, 34},
    {"7.0l-v8", 370, "v82", 8, 35},   {"7.0l-v10", 390, "v10", 10, 36},
    {"7.5l-v8", 410, "v82", 8, 37},   {"8.0l-v8", 410, "v82", 8, 38},
    {"8.0l-v10", 430, "v10", 10, 39}, {"8.5l-v8", 450, "v82", 8, 40},
    {"8.5l-v10", 450, "v10", 10, 41}, {"9.0l-v10", 475, "v10", 10, 42},
    {"9.5l-v10", 500, "v10", 10, 43}, {"10.0l-v12", 550, "v12", 12, 44},
    {"11.0l-v12", 550, "v12", 12, 45},
};

// teho adds to Hp, saanti becomes Bensansaanti, and ruisku marks an injection system, which
// onRuisku reports.
struct Kaasutin {
  const char* nimi;
  int teho, saanti;
  bool ruisku;
};
const Kaasutin kaasuttimet[] = {
    {"30mm 1-k", 0, 2, false},           {"35mm 1-k", 2, 4, false},
    {"40mm 1-k", 4, 7, false},           {"45mm 1-k", 6, 10, false},
    {"50mm 1-k", 8, 15, false},          {"30mm 2-k", 3, 6, false},
    {"35mm 2-k", 6, 10, false},          {"40mm 2-k", 9, 15, false},
    {"45mm 2-k", 12, 20, false},         {"50mm 2-k", 15, 25, false},
    {"2x30mm tuplat", 10, 20, false},    {"2x35mm tuplat", 13, 25, false},
    {"2x40mm tuplat", 16, 35, false},    {"2x45mm tuplat", 19, 40, false},
    {"2x50mm tuplat", 22, 50, false},    {"2x30mm 2-k tuplat", 13, 45, false},
    {"2x35mm 2-k tuplat", 16, 50, false},{"2x40mm 2-k tuplat", 19, 55, false},
    {"2x45mm 2-k tuplat", 22, 60, false},{"2x50mm 2-k tuplat", 25, 65, false},
    {"2x60mm 2-k tuplat", 30, 70, false},{"1-piste ruisku", 10, 10, true},
    {"Monipisteruisku", 15, 25, true},   {"Monipisteruisku sport", 20, 40, true},
};

// vaihteita and vaihtoaika are copied into the record, while arvo is added to Vaihteistoarvo;
// "1-variaattori" lowers that figure by one.
struct Vaihteisto {
  const char* nimi;
  int vaihteita;
  const char* tyyppi;  // nullptr: the adjustable boxes keep the type they find
  int arvo, vaihtoaika;
};
const Vaihteisto vaihteistot[] = {
    {"1-variaattori", 1, "Auto", -1, 7},    {"4-auto", 4, "Auto", 0, 7},
    {"4-manual", 4, "Manual", 1, 5},        {"4-a sport", 4, "Auto", 2, 6},
    {"4-m sport", 4, "Manual", 3, 4},       {"5-manual", 5, "Manual", 5, 5},
    {"5-auto", 5, "Auto", 4, 6},            {"5-a sport", 5, "Auto", 6, 4},
    {"5-m sport", 5, "Manual", 7, 3},       {"6-manual", 6, "Manual", 8, 4},
    {"6-auto", 6, "Auto", 8, 6},            {"6-m sport", 6, "Manual", 9, 3},
    {"6-a sport", 6, "Auto", 9, 5},         {"4-v säädettävä", 4, nullptr, 10, 4},
    {"5-v säädettävä", 5, nullptr, 10, 4},  {"6-v säädettävä", 6, nullptr, 10, 4},
};

// perusarvo scales the power gained per bar of boost, maxAhto becomes MaxAhtopaine, and tarve adds
// to the fuel need.
struct Turbo {
  const char* nimi;
  int perusarvo;
  float maxAhto;
  int tarve;
};
const Turbo turbot[] = {
    {"1-turbo", 10, 1.0f, 0},      {"1-remmiahto", 20, 1.3f, 2},   {"2-turbo", 25, 1.5f, 4},
    {"2-kompressor", 35, 1.8f, 6}, {"2-remmiahto", 50, 2.0f, 8},   {"3-turbo", 65, 2.5f, 10},
    {"3-kompressor", 70, 3.0f, 13},{"3-remmiahto", 85, 3.5f, 16},  {"1-twinturbo", 100, 4.0f, 19},
    {"2-twinturbo", 150, 4.5f, 22},{"3-twinturbo", 200, 5.0f, 25},
};

// Parts that add a few figures: power, then the figure(s) of their step.
struct Lisa {
  const char* nimi;
  // teho always adds to Hp; a and b mean what each table's trailing comment names, and b is read
  // only for the exhaust manifolds.
  int teho, a, b;
};
const Lisa kannet[] = {  // power, need
    {"8-venttiilinen", 1, 0, 0},   {"10-venttiilinen", 2, 0, 0},  {"12-venttiilinen", 5, 0, 0},
    {"16-venttiilinen", 10, 1, 0}, {"20-venttiilinen", 15, 2, 0}, {"24-venttiilinen", 20, 3, 0},
    {"32-venttiilinen", 25, 4, 0}, {"40-venttiilinen", 35, 5, 0}, {"48-venttiilinen", 50, 6, 0},
};
// When kuuma is set, the idle figure drops from nollaa's 6 to 4; kiihtyvyys and tarve are added.
struct Nokka {
  const char* nimi;
  int teho;
  bool kuuma;  // idle 4
  double kiihtyvyys;
  int tarve;
};
const Nokka nokat[] = {
    {"180-nokka", 1, false, 0, 0},   {"200-nokka", 3, false, 0, 0},  {"220-nokka", 7, false, 0.5, 1},
    {"240-nokka", 10, true, 0.5, 1}, {"260-nokka", 15, true, 1, 2},  {"280-nokka", 20, true, 1, 2},
    {"300-nokka", 25, true, 1.5, 3}, {"320-nokka", 30, true, 1.5, 3},
};
const Lisa perat[] = {  // gearing
    {"4-p pitkä", 0, -1, 0}, {"4-p vakio", 0, 1, 0}, {"4-p lyhyt", 0, 2, 0},
    {"5-p pitkä", 0, -1, 0}, {"5-p vakio", 0, 1, 0}, {"5-p lyhyt", 0, 2, 0},
    {"6-p pitkä", 0, -1, 0}, {"6-p vakio", 0, 1, 0}, {"6-p lyhyt", 0, 2, 0},
};

const Lisa coolerit[] = {
    {"Pieni cooler", 5, 0, 0}, {"Normaali cooler", 10, 0, 0},
    {"Iso cooler", 15, 0, 0},  {"Sports cooler", 20, 0, 0},
};
const Lisa pakosarjat[] = {  // power, exhaust, need
    {"Vakio pakosarja", 0, 0, 0},   {"Ruiskun pakosarja", 2, 0, 0}, {"Turbon pakosarja", 2, 0, 0},
    {"Vakio peltisarja", 8, 2, 0},  {"Sports peltisarja", 20, 4, 1}, {"Rally peltisarja", 30, 6, 2},
};
const Lisa imusarjat[] = {  // power, supply
    {"Vakio imusarja", 0, 0, 0},  {"Tupla imusarja", 4, 2, 0},        {"Ruiskun imusarja", 2, 1, 0},
    {"Turbon imusarja", 2, 0, 0}, {"Ruiskuturbon imusarja", 5, 1, 0},
};
const Lisa vanteet[] = {  // power, gearing
    {"13' peltivanteet", -1, 1, 0}, {"13' aluvanteet", -1, 2, 0},  {"14' peltivanteet", 0, 0, 0},
    {"14' aluvanteet", -1, 1, 0},   {"14' hiilikuitu", -1, 2, 0},  {"15' peltivanteet", 1, -2, 0},
    {"15' aluvanteet", 1, -1, 0},   {"15' hiilikuitu", 1, 0, 0},   {"16' aluvanteet", 2, -2, 0},
    {"16' hiilikuitu", 2, -1, 0},   {"17' aluvanteet", 3, -2, 0},  {"17' hiilikuitu", 3, -1, 0},
    {"18' aluvanteet", 4, -3, 0},   {"18' hiilikuitu", 4, -2, 0},
};
const Lisa alustat[] = {  // grip
    {"Vakio alusta", 0, 0, 0}, {"40mm alusta", 0, 1, 0},       {"60mm alusta", 0, 5, 0},
    {"80mm alusta", 0, 10, 0}, {"Säädettävä alusta", 0, 10, 0},
};
// A pipe's 1-based position in this list is its figure: step n adds n - 1 to both Hp and
// Putkistoarvo.
const char* const putket[] = {
    "1.5'x1 putki", "1.5'x2 putki", "2.0'x1 putki", "2.0'x2 putki", "2.5'x1 putki",
    "2.5'x2 putki", "3.0'x1 putki", "3.0'x2 putki", "3.5'x1 putki", "3.5'x2 putki",
    "4.0'x1 putki", "4.0'x2 putki", "4.5'x1 putki", "4.5'x2 putki", "5.0'x1 putki",
};
// A tyre's 1-based position is added to Pitoarvo and also picks its tyre class through
// rengasluokka.
const char* const renkaat[] = {
    "145 normaali", "145 slicks", "165 normaali", "165 slicks", "185 normaali", "185 slicks",
    "205 normaali", "205 slicks", "225 normaali", "225 slicks", "255 normaali", "255 slicks",
    "285 normaali", "285 slicks", "305 normaali", "305 slicks", "355 normaali", "355 slicks",
    "405 normaali", "405 slicks", "455 slicks",   "505 slicks",
};

// Machining: flag, power, exhaust, supply, need, grip, gearing, acceleration.
struct Tyosto {
  // lippu indexes Tyostetty; the remaining fields are added to the record only when that flag is
  // set.
  int lippu;
  int teho, putkisto, saanti, tarve, pito, vaihteisto;
  double kiihtyvyys;
};
const Tyosto tyostot[] = {
    {tyosto::MoottorinTasapainotus, 8, 0, 0, 0, 0, 0, 0.5},
    {tyosto::KannenAvarrus, 5, 1, 5, 0, 0, 0, 0.5},
    {tyosto::LaskeKantta, 2, 0, 0, 1, 0, 0, 0.5},
    {tyosto::MuotoileVenttiilit, 3, 0, 1, 0, 0, 0, 0.5},
    {tyosto::VapaavirtaSuodin, 3, 0, 0, 0, 0, 0, 0},
    {tyosto::VaihdaTakomannat, 2, 0, 0, 0, 0, 0, 0},
    {tyosto::HukkaportinSaato, 2, 0, 0, 0, 0, 0, 0},
    {tyosto::AsennutaTehoLastu, 12, 0, 0, 0, 0, 0, 0},
    {tyosto::TeetaLukkopera, 0, 0, 0, 0, 5, 0, 0},
    {tyosto::KevennytaKartaani, -1, 0, 0, 0, 0, 1, 0},
    {tyosto::KevennytaKoria, 0, 0, 0, 0, 0, 3, 0},
    {tyosto::AsennaTuplalevyKytkin, 0, 0, 0, 0, 2, 0, 0},
    {tyosto::KevennytaVauhtipyora, -1, 0, 0, 0, 0, 1, 0.5},
    {tyosto::PoistaKierrostenRajoitin, 1, 0, 0, 0, 0, 0, 0},
    {tyosto::VaihdaIsompiBensapumppu, 1, 0, 10, 0, 0, 0, 0},
    {tyosto::PorautaSylinterit, 7, 0, 0, 1, 0, 0, 0},
};

// Returns the first row whose name equals the slot exactly, so a near miss counts as no part. An
// empty slot gives null before any comparison is made.
template <class Rivi, std::size_t N>
const Rivi* etsi(const Rivi (&taulu)[N], std::string_view osa) {
  if (osa.empty()) return nullptr;
  for (const Rivi& r : taulu)
    if (osa == r.nimi) return &r;
  return nullptr;
}

// The position is a step that callers add to figures, which is why 0 has to mean an empty or
// unknown name rather than a real step.
template <std::size_t N>
int askel(const char* const (&nimet)[N], std::string_view osa) {  // 1-based, 0 = none
  if (osa.empty()) return 0;
  for (std::size_t i = 0; i < N; ++i)
    if (osa == nimet[i]) return static_cast<int>(i) + 1;
  return 0;
}

// Halves go to the even neighbour: 20.5 gives 20 and 11.5 gives 12.
long long pyorista(double v) { return printform::roundHalfEven(v); }

// Only the rows with no type are adjustable, so an unknown gearbox name counts as not adjustable.
bool onSaadettava(std::string_view vaihteisto) {
  const Vaihteisto* v = etsi(vaihteistot, vaihteisto);
  return v && !v->tyyppi;
}

// ---- the steps ------------------------------------------------------------------------------

void nollaa(Pelitilanne& t) {
  // Without an engine Hp is not reset, so it keeps whatever the previous run left there.
  if (!t.Osa[luokka::Moottori].empty()) t.Hp = 50;
  t.Putkistoarvo = 0;
  t.Tyhjäkäynti = 6;
  t.Kiihtyvyys = 1;
  t.Vaihteistoarvo = 0;
  t.Pitoarvo = 0;
  t.HuonoSäätö = 0;
  t.Bensansaanti = 0;
  t.Bensantarve = 0;
}

void moottori(Pelitilanne& t) {
  if (const MoottoriRivi* m = moottoriRivi(t.Osa[luokka::Moottori])) {
    t.Hp += m->teho;
    t.AaniTiedosto = m->perhe;
    t.Sylinterit = m->sylinterit;
    t.Bensantarve += m->tarve;
  }
  // Every cylinder adds one to the need, using the last Sylinterit value even when the engine slot
  // is empty or unknown. Six cylinders add 1 to acceleration and more than six add 2.
  t.Bensantarve += t.Sylinterit;
  if (t.Sylinterit == 6) t.Kiihtyvyys += 1;
  if (t.Sylinterit > 6) t.Kiihtyvyys += 2;
}

void kansiJaNokka(Pelitilanne& t) {
  if (const Lisa* k = etsi(kannet, t.Osa[luokka::Kansi])) {
    t.Hp += k->teho;
    t.Bensantarve += k->a;
  }
  if (const Nokka* n = etsi(nokat, t.Osa[luokka::Nokka])) {
    t.Hp += n->teho;
    if (n->kuuma) t.Tyhjäkäynti = 4;
    t.Kiihtyvyys += n->kiihtyvyys;
    t.Bensantarve += n->tarve;
  }
}

void kaasutinJaVaihteisto(Pelitilanne& t) {
  // The flag is cleared first so that an empty or unknown carburettor counts as no injection.
  t.Ruisku = false;
  if (const Kaasutin* k = etsi(kaasuttimet, t.Osa[luokka::Kaasutin])) {
    t.Hp += k->teho;
    // Supply is assigned here, not added, because this is the first step to set it after nollaa
    // has zeroed it.
    t.Bensansaanti = k->saanti;
    t.Ruisku = k->ruisku;
  }
  if (const Vaihteisto* v = etsi(vaihteistot, t.Osa[luokka::Vaihteisto])) {
    t.Vaihteita = v->vaihteita;
    // Adjustable boxes have no type of their own, so they keep the Vaihteistotyyppi already in the
    // record.
    if (v->tyyppi) t.Vaihteistotyyppi = v->tyyppi;
    t.Vaihteistoarvo += v->arvo;
    t.Vaihtoaika = v->vaihtoaika;
  }
  if (const Lisa* p = etsi(perat, t.Osa[luokka::Perä])) t.Vaihteistoarvo += p->a;
}

void turbo(Pelitilanne& t) {
  int perusarvo = 0;
  if (const Turbo* tu = etsi(turbot, t.Osa[luokka::Turbo])) {
    perusarvo = tu->perusarvo;
    t.MaxAhtopaine = tu->maxAhto;
    t.Bensantarve += tu->tarve;
  }
  // The boost joins the need before rounding: a need of 20 with 0.5 bar gives 20.5, which rounds
  // to 20.
  t.Bensantarve = static_cast<int>(pyorista(t.Bensantarve + static_cast<double>(t.Ahtopaine)));
  // With no turbo row perusarvo is 0, so the boost adds no power. With "1-turbo" at 0.7 bar the
  // gain is 2 x 0.7 x 10, which rounds to 14.
  float lisa = 2.0f * t.Ahtopaine * static_cast<float>(perusarvo);
  t.Hp = static_cast<int>(pyorista(t.Hp + static_cast<double>(lisa)));
  // This follows the slot itself, so an unknown turbo name still marks the car as turbocharged
  // while adding nothing.
  t.Turbollinen = !t.Osa[luokka::Turbo].empty();
}

void pakopuoliJaAlusta(Pelitilanne& t) {
  if (const Lisa* c = etsi(coolerit, t.Osa[luokka::Cooler])) t.Hp += c->teho;
  if (const Lisa* p = etsi(pakosarjat, t.Osa[luokka::Pakosarja])) {
    t.Hp += p->teho;
    t.Putkistoarvo += p->a;
    t.Bensantarve += p->b;
  }
  // For example, "2.0'x1 putki" is step 3, so it adds 2 to Hp and 2 to Putkistoarvo.
  if (int putki = askel(putket, t.Osa[luokka::Putkisto])) {
    t.Hp += putki - 1;
    t.Putkistoarvo += putki - 1;
  }
  if (const Lisa* i = etsi(imusarjat, t.Osa[luokka::Imusarja])) {
    t.Hp += i->teho;
    t.Bensansaanti += i->a;
  }
  if (const Lisa* v = etsi(vanteet, t.Osa[luokka::Vanteet])) {
    t.Hp += v->teho;
    t.Vaihteistoarvo += v->a;
  }
  if (const Lisa* a = etsi(alustat, t.Osa[luokka::Alusta])) t.Pitoarvo += a->a;
}

void tyostot_(Pelitilanne& t) {
  for (const Tyosto& w : tyostot) {
    // Rows are applied in table order and each set flag adds its amounts once. TeetaLukkopera's
    // grip bonus is doubled later in renkaat_.
    if (!t.Tyostetty[w.lippu]) continue;
    t.Hp += w.teho;
    t.Putkistoarvo += w.putkisto;
    t.Bensansaanti += w.saanti;
    t.Bensantarve += w.tarve;
    t.Pitoarvo += w.pito;
    t.Vaihteistoarvo += w.vaihteisto;
    t.Kiihtyvyys += w.kiihtyvyys;
  }
}

const char* rengasluokka(int askel) {
  // Steps 1-4 give r1, 5-8 r2, 9-14 r3, 15-18 r4 and 19 or more r5; "205 normaali" is step 7, so
  // it gives r2.
  if (askel <= 4) return "r1";
  if (askel <= 8) return "r2";
  if (askel <= 14) return "r3";
  if (askel <= 18) return "r4";
  return "r5";
}

void renkaat_(Pelitilanne& t) {
  if (int r = askel(renkaat, t.Osa[luokka::Kumit])) {
    t.Pitoarvo += r;
    t.Rengasluokka = rengasluokka(r);
  }
  // Pressure below 2 bar raises grip by 3 and lowers Hp by 2 for each bar below. At 1.5 bar grip
  // gains 1.5, which is rounded half-even, and Hp loses 1.
  float ero = 2.0f - t.Rengaspaine;
  t.Pitoarvo = static_cast<int>(pyorista(t.Pitoarvo + static_cast<double>(ero * 3.0f)));
  t.Hp = static_cast<int>(pyorista(t.Hp - static_cast<double>(ero * 2.0f)));
  // Grip is clamped at zero before the locking differential doubles it, so a negative value is
  // never doubled. The gearbox figure is clamped here too, before saadot adjusts it further.
  if (t.Pitoarvo < 0) t.Pitoarvo = 0;
  if (t.Tyostetty[tyosto::TeetaLukkopera]) t.Pitoarvo *= 2;
  if (t.Vaihteistoarvo < 0) t.Vaihteistoarvo = 0;
}

void saadot(Pelitilanne& t) {
  // The player's gearbox adjustment counts only for a box whose row has no type; it is ignored for
  // any other box.
  if (onSaadettava(t.Osa[luokka::Vaihteisto])) t.Vaihteistoarvo += t.Vaihteistosäätö;
  t.Hp -= t.Sytytys;
  // Half the ignition setting moves the gearbox figure: a figure of 10 with ignition 3 gives 11.5,
  // which rounds to 12.
  t.Vaihteistoarvo = static_cast<int>(pyorista(t.Vaihteistoarvo + 0.5 * t.Sytytys));
  t.Hp += t.Bensansyotto;
  // Fuel setting 0 lowers the need by 4 and setting 2 raises the supply by 5; any other setting
  // changes neither.
  if (t.Bensansyotto == 0) t.Bensantarve -= 4;
  if (t.Bensansyotto == 2) t.Bensansaanti += 5;
  // The float product is floored, so 0.7 bar gives 3 x 0.7 ≈ 2.1, which adds 2.
  t.Bensantarve += static_cast<int>(std::floor(3.0f * t.Ahtopaine));
}

void huonoSaato(Pelitilanne& t) {
  // This must run last because it reads the final need and supply. A need of 30 against a supply
  // of 22 with ignition 1 gives 9, so Hp loses 9.
  int raaka = std::abs(t.Bensantarve - t.Bensansaanti) + std::abs(t.Sytytys);
  t.Hp -= raaka;
  // Integer halving, capped at 25, with results under 4 treated as zero: a raw value of 9 stores
  // 4, while a raw value of 7 stores 0. The panel shows "Tukehtuu" only when the stored value is
  // above zero.
  int tallennettu = std::min(raaka / 2, 25);
  t.HuonoSäätö = tallennettu < 4 ? 0 : tallennettu;
}

}  // namespace

bool onRuisku(std::string_view kaasutin) {
  const Kaasutin* k = etsi(kaasuttimet, kaasutin);
  return k && k->ruisku;
}

const MoottoriRivi* moottoriRivi(std::string_view osa) { return etsi(moottorit, osa); }

// The order matters: nollaa zeroes the sums, the engine sets Sylinterit before the need is
// charged, the turbo rounds the need after the head, camshaft and carburettor steps, the tyre step
// clamps before the adjustments, and huonoSaato needs everything before it.
void laskeTekniikka(Pelitilanne& t) {
  nollaa(t);
  moottori(t);
  kansiJaNokka(t);
  kaasutinJaVaihteisto(t);
  turbo(t);
  pakopuoliJaAlusta(t);
  tyostot_(t);
  renkaat_(t);
  saadot(t);
  huonoSaato(t);
}

// ---- readiness -------------------------------------------------------------------------------

std::string valmiusPuute(const Pelitilanne& t) {
  struct Vaadittu {
    int luokka;
    const char* viesti;
  };
  static const Vaadittu vaaditut[] = {
      {luokka::Moottori, "Sinulla ei ole moottoria!"},
      {luokka::Vaihteisto, "Sinulla ei ole Vaihdelaatikkoa!"},
      {luokka::Kansi, "Sinulla ei ole kantta!"},
      {luokka::Nokka, "Sinulla ei ole nokka-akselia!"},
      {luokka::Kaasutin, "Sinulla ei ole kaasutinta!"},
      {luokka::Perä, "Sinulla ei ole Perää!"},
      {luokka::Imusarja, "Sinulla ei ole imusarjaa!"},
      {luokka::Pakosarja, "Sinulla ei ole pakosarjaa!"},
      {luokka::Vanteet, "Sinulla ei ole vanteita!"},
      {luokka::Kumit, "Sinulla ei ole kumeja!"},
      {luokka::Alusta, "Sinulla ei ole alustaa!"},
  };
  // The table's order is the order in which the player is told what is missing; only the first gap
  // is returned.
  if (!t.autoKaytossa()) return "Ei ole autoa!";
  for (const Vaadittu& v : vaaditut) {
    // The rear axle is required only when Vetotapa is exactly "Takaveto"; any other value skips
    // it.
    if (v.luokka == luokka::Perä && t.Vetotapa != "Takaveto") continue;
    if (t.Osa[v.luokka].empty()) return v.viesti;
  }
  return {};
}

std::string tarkistaValmius(Pelitilanne& t) {
  std::string puute = valmiusPuute(t);
  // AutoKesken is true exactly when some message was returned.
  t.AutoKesken = !puute.empty();
  return puute;
}

// ---- the technical panel ------------------------------------------------------------------------

bool tunnettuRajoitin(int rajoitin) { return rajoitin >= 22 && rajoitin <= 40 && rajoitin % 2 == 0; }

std::string kierroksetTekstina(int rajoitin) {
  // Each code step is 250 RPM: 26 gives "6500/RPM" and 40 gives "10000/RPM".
  if (tunnettuRajoitin(rajoitin)) return std::to_string(250 * rajoitin) + "/RPM";
  return "/RPM";
}

int turboHpArvio(const Pelitilanne& t) {
  // Boost below 1 bar is treated as 1. With Hp 100, 1.5 bar and code 26 the estimate is floor(6 +
  // 150) = 156; at 0.7 bar it is floor(6 + 100) = 106.
  double f = t.Ahtopaine >= 1.0f ? static_cast<double>(t.Ahtopaine) : 1.0;
  double arvio = std::floor((t.Rajoitin - 20) + f * t.Hp);
  // The estimate never falls below Hp, so a low limiter code that makes Rajoitin - 20 negative
  // still shows at least the plain power.
  return arvio > t.Hp ? static_cast<int>(arvio) : t.Hp;
}

std::string singleNaytolla(float v) {
  std::string s = printform::single(v);
  // Trims the print form's padding; a string of only spaces ends up empty.
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  // The print form drops the leading zero, so " ,7 " becomes "0,7" and "-,5" becomes "-0,5".
  if (s.starts_with(",")) s.insert(0, "0");
  if (s.starts_with("-,")) s.insert(1, "0");
  return s;
}

TekniikkaPaneeli tekniikkaPaneeli(Pelitilanne& t) {
  // The panel recomputes first, so calling it rewrites the record's figures as a side effect.
  laskeTekniikka(t);
  TekniikkaPaneeli p;
  p.otsikko = t.AutoNimi;
  p.tekniikka = t.Osa[luokka::Moottori];
  p.vaihteita = t.Osa[luokka::Vaihteisto];
  p.maxKierrokset = kierroksetTekstina(t.Rajoitin);
  // The word follows the stored mismatch, not the raw one, so a small mismatch still reads
  // "Sopiva".
  p.bensansaanti = t.HuonoSäätö > 0 ? "Tukehtuu" : "Sopiva";
  p.hpIlmanTurboa = std::to_string(t.Hp) + " Hp";
  // Both the estimate and the boost text depend only on the turbo slot being non-empty, even when
  // it holds an unknown name.
  bool turbo = !t.Osa[luokka::Turbo].empty();
  p.hpTurbonKanssa = std::to_string(turbo ? turboHpArvio(t) : t.Hp) + " Hp";
  p.ahtopaineet = (turbo ? singleNaytolla(t.Ahtopaine) : std::string("0")) + " Bar";
  // An empty slot shows its own "Ei ..." text instead of the wear figure, so the number is shown
  // only for a part that is fitted.
  auto kunto = [&](int k, int arvo, const char* puuttuu) {
    return t.Osa[k].empty() ? std::string(puuttuu) : std::to_string(arvo);
  };
  p.moottorinKestavyys = kunto(luokka::Moottori, t.MootHaj, "Ei moottoria");
  p.vaihteistonKestavyys = kunto(luokka::Vaihteisto, t.VaihtHaj, "Ei laatikkoa");
  p.turbonKestavyys = kunto(luokka::Turbo, t.TurbHaj, "Ei turboa");
  p.renkaidenPito = kunto(luokka::Kumit, t.RenkHaj, "Ei kumeja");
  return p;
}
