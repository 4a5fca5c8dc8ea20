/*
 * Builds the dealer's car park from a fixed table of designs plus one fallback saloon. describe
 * turns a design into an AutoTiedot in three steps. It fills in the parts and picks the
 * carburettor by running the technical model. It then sets each category's limit to the least that
 * fits the fitted part, and raises limits in a fixed rotation until the computed price reaches a
 * target drawn inside the tier's window. carPark returns these descriptions in table order with
 * the fallback last. addCarParkJobs queues one job per design that describes the car again, checks
 * its price against the window and writes the .car.nfo text and the top-down .car picture.
 */
#include "content/CarPark.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "common/AutoHinta.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "content/CarArt.h"
#include "content/Generator.h"
#include "content/Picture.h"
#include "content/Rng.h"

namespace content {

namespace {

// A car as designed: its body, its parts by name, and the carburettor only
// by kind ("vakio", "tuplat", "ruisku"): the generator picks the one whose
// fuel supply best meets the engine's need.
struct Design {
  // Base name of both written files, and together with kDefaultSeed the seed of the random stream
  // that places this car's price target inside its window.
  const char* file;
  const char* name;
  const char* country;
  // year below 1975 gives chrome trim in the picture and goes into the price; weight sizes the
  // picture and also goes into the price.
  int year, weight;
  // Front-wheel drive writes Etuveto, leaves the rear axle empty and keeps the rear axle's limit
  // from ever being raised.
  bool fwd;
  BodyStyle style;
  std::uint32_t paint;
  bool stripe;
  // Chooses the price window, and in the picture wide tyres (MM only) and a spoiler (Scandi and
  // above).
  Tier tier;
  // Each part name must appear in tunnetutOsat for its category or describe throws; an empty
  // string means nothing fitted, whose limit starts at 1.
  const char* engine;
  const char* head;
  const char* cam;
  // Only the kind is stored, as an index range of the carburettor list: "vakio" searches 0-9,
  // "tuplat" 10-20, and any other text 21-23.
  const char* carbKind;
  const char* gearbox;
  const char* rear;  // ignored for front-wheel drive
  // Turbo and cooler limits start two above the fitted part's index, every other category one
  // above.
  const char* turbo;
  const char* cooler;
  const char* manifold;
  const char* pipe;
  const char* intake;
  const char* rims;
  const char* tyres;
  const char* chassis;
};

using B = BodyStyle;
// Named constants so the drive column of the table reads as a word instead of a bare bool.
constexpr bool FWD = true, RWD = false;

// clang-format off
const Design kDesigns[] = {
  // Tier 3 Divisioona: at most 8000.
  {"Severny_Kometa", "Severny Kometa 1.6", "Venäjä", 1972, 900, RWD, B::Saloon, 0xb8a070, false, Tier::D3,
   "1.6l-s4", "8-venttiilinen", "180-nokka", "vakio", "4-manual", "4-p vakio", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "13' peltivanteet", "145 normaali", "Vakio alusta"},
  {"Rassvet_Zvezda", "Rassvet Zvezda 1.0", "Venäjä", 1981, 700, RWD, B::Hatch, 0x5a7a9a, false, Tier::D3,
   "1.0l-s4", "8-venttiilinen", "180-nokka", "vakio", "4-manual", "4-p pitkä", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "13' peltivanteet", "145 normaali", "Vakio alusta"},
  {"Hikari_Kobo", "Hikari Kobo 2.2", "Japani", 1985, 600, FWD, B::Hatch, 0xe8e4d8, false, Tier::D3,
   "2.2l-s4", "8-venttiilinen", "180-nokka", "vakio", "5-manual", "", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "13' peltivanteet", "145 normaali", "Vakio alusta"},
  {"Vernay_Mouette", "Vernay Mouette 1.5", "Ranska", 1968, 700, FWD, B::Hatch, 0x7aa0c8, false, Tier::D3,
   "1.5l-s4", "8-venttiilinen", "180-nokka", "vakio", "4-manual", "", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "13' peltivanteet", "145 normaali", "Vakio alusta"},
  {"Brenndorf_Wiesel", "Brenndorf Wiesel 1.2", "Saksa", 1962, 800, RWD, B::Classic, 0x8a9a6a, false, Tier::D3,
   "1.2l-s4", "8-venttiilinen", "180-nokka", "vakio", "4-manual", "4-p vakio", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "13' peltivanteet", "145 normaali", "Vakio alusta"},
  {"Pembry_Sparrow", "Pembry Sparrow 1.9", "Englanti", 1966, 700, RWD, B::Roadster, 0x2a5a3a, false, Tier::D3,
   "1.9l-s4", "8-venttiilinen", "200-nokka", "vakio", "4-manual", "4-p lyhyt", "", "", "Vakio pakosarja", "1.5'x2 putki", "Vakio imusarja", "13' aluvanteet", "145 normaali", "Vakio alusta"},
  {"Norrvik_Tarna", "Norrvik Tärnä 1.6", "Ruotsi", 1974, 1200, RWD, B::Estate, 0xc86a20, false, Tier::D2,
   "1.6l-s4", "8-venttiilinen", "180-nokka", "vakio", "4-manual", "4-p vakio", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "14' peltivanteet", "165 normaali", "Vakio alusta"},
  {"Montalba_Pulce", "Montalba Pulce 1.0", "Italia", 1958, 500, RWD, B::Classic, 0xe0d8b0, false, Tier::D3,
   "1.0l-s4", "8-venttiilinen", "180-nokka", "vakio", "4-manual", "4-p lyhyt", "", "", "Vakio pakosarja", "1.5'x1 putki", "Vakio imusarja", "13' peltivanteet", "145 normaali", "Vakio alusta"},
  {"Bannock_Ranger", "Bannock Ranger 2.3", "Usa", 1950, 1400, RWD, B::Classic, 0x3a3a4a, false, Tier::D2,
   "2.3l-s6", "12-venttiilinen", "180-nokka", "vakio", "4-auto", "4-p pitkä", "", "", "Vakio pakosarja", "2.0'x1 putki", "Vakio imusarja", "15' peltivanteet", "185 normaali", "Vakio alusta"},
  // Tier 2 Divisioona: 5000-20000.
  {"Hikari_Sora", "Hikari Sora 1.6 GT", "Japani", 1989, 900, FWD, B::Hatch, 0xc01c1c, false, Tier::D1,
   "1.6l-s4", "16-venttiilinen", "220-nokka", "ruisku", "5-manual", "", "", "", "Ruiskun pakosarja", "2.0'x1 putki", "Ruiskun imusarja", "14' aluvanteet", "185 normaali", "40mm alusta"},
  {"Valdoro_Allegra", "Valdoro Allegra 1.8", "Italia", 1979, 900, FWD, B::Hatch, 0xe0b020, false, Tier::D2,
   "1.8l-s4", "8-venttiilinen", "220-nokka", "vakio", "5-manual", "", "", "", "Vakio pakosarja", "2.0'x1 putki", "Vakio imusarja", "14' aluvanteet", "165 normaali", "Vakio alusta"},
  {"Brenndorf_Falke", "Brenndorf Falke 1.8 GTi", "Saksa", 1984, 1000, FWD, B::Hatch, 0x1a1a1a, true, Tier::D1,
   "1.8l-s4", "16-venttiilinen", "220-nokka", "ruisku", "5-m sport", "", "", "", "Ruiskun pakosarja", "2.0'x2 putki", "Ruiskun imusarja", "14' aluvanteet", "185 normaali", "40mm alusta"},
  {"Ashcombe_Kestrel", "Ashcombe Kestrel 2.0", "Englanti", 1971, 1000, RWD, B::Saloon, 0x2a4a7a, false, Tier::D2,
   "2.0l-s4", "8-venttiilinen", "200-nokka", "vakio", "4-manual", "4-p vakio", "", "", "Vakio pakosarja", "2.0'x1 putki", "Vakio imusarja", "14' peltivanteet", "165 normaali", "Vakio alusta"},
  {"Belcourt_Alize", "Belcourt Alizé 1.9", "Ranska", 1987, 900, FWD, B::Hatch, 0xf0f0ea, true, Tier::D1,
   "1.9l-s4", "16-venttiilinen", "200-nokka", "ruisku", "5-manual", "", "", "", "Ruiskun pakosarja", "2.0'x1 putki", "Ruiskun imusarja", "14' aluvanteet", "185 normaali", "Vakio alusta"},
  {"Sorata_Kaze", "Sorata Kaze 2.0", "Japani", 1977, 1000, RWD, B::Coupe, 0x3a6a3a, false, Tier::D2,
   "2.0l-s6", "12-venttiilinen", "200-nokka", "tuplat", "5-manual", "4-p vakio", "", "", "Vakio pakosarja", "2.0'x1 putki", "Tupla imusarja", "14' aluvanteet", "185 normaali", "Vakio alusta"},
  {"Fjallmark_Orre", "Fjällmark Orre 2.5", "Ruotsi", 1980, 1300, RWD, B::Saloon, 0x8a1c1c, false, Tier::D2,
   "2.5l-s5", "10-venttiilinen", "200-nokka", "vakio", "4-auto", "5-p vakio", "", "", "Vakio pakosarja", "2.0'x1 putki", "Vakio imusarja", "15' peltivanteet", "185 normaali", "Vakio alusta"},
  {"Severny_Taiga", "Severny Taiga 2.0", "Venäjä", 1990, 1100, RWD, B::Estate, 0x5a6a4a, false, Tier::D2,
   "2.0l-s4", "8-venttiilinen", "200-nokka", "vakio", "5-manual", "4-p vakio", "", "", "Vakio pakosarja", "2.0'x1 putki", "Vakio imusarja", "15' peltivanteet", "185 normaali", "40mm alusta"},
  // Tier 1 Divisioona: 10000-30000.
  {"Heilmark_Baron", "Heilmark Baron 2.5", "Saksa", 1985, 1200, RWD, B::Saloon, 0x2a2a3a, false, Tier::SM,
   "2.5l-s6", "24-venttiilinen", "240-nokka", "ruisku", "5-manual", "5-p vakio", "", "", "Ruiskun pakosarja", "2.5'x1 putki", "Ruiskun imusarja", "15' aluvanteet", "205 normaali", "40mm alusta"},
  {"Hikari_Raiden", "Hikari Raiden 2.0 Turbo", "Japani", 1992, 1100, FWD, B::Coupe, 0xf0f0ea, true, Tier::D1,
   "2.0l-s4", "16-venttiilinen", "220-nokka", "ruisku", "5-manual", "", "1-turbo", "Pieni cooler", "Turbon pakosarja", "2.5'x1 putki", "Ruiskuturbon imusarja", "15' aluvanteet", "205 normaali", "40mm alusta"},
  {"Colfax_Drifter", "Colfax Drifter 3.8", "Usa", 1968, 1300, RWD, B::Fastback, 0x1c48a8, true, Tier::SM,
   "3.8l-v6", "12-venttiilinen", "220-nokka", "vakio", "4-auto", "4-p vakio", "", "", "Vakio pakosarja", "2.0'x2 putki", "Vakio imusarja", "15' peltivanteet", "205 normaali", "Vakio alusta"},
  {"Montalba_Veloce", "Montalba Veloce 2.0", "Italia", 1975, 900, RWD, B::Sports, 0xc01c1c, false, Tier::D1,
   "2.0l-s4", "16-venttiilinen", "240-nokka", "vakio", "5-manual", "4-p lyhyt", "", "", "Vakio pakosarja", "2.5'x1 putki", "Vakio imusarja", "15' aluvanteet", "185 slicks", "40mm alusta"},
  {"Vernay_Tempete", "Vernay Tempête 2.0 Turbo", "Ranska", 1988, 1000, FWD, B::Hatch, 0x1c3a7a, true, Tier::D1,
   "2.0l-s4", "16-venttiilinen", "220-nokka", "vakio", "5-manual", "", "1-remmiahto", "", "Turbon pakosarja", "2.5'x1 putki", "Turbon imusarja", "15' aluvanteet", "205 normaali", "40mm alusta"},
  {"Norrvik_Kotka", "Norrvik Kotka 2.0", "Ruotsi", 1994, 1200, RWD, B::Estate, 0x7a8088, false, Tier::D1,
   "2.0l-s4", "8-venttiilinen", "200-nokka", "vakio", "5-manual", "4-p vakio", "", "", "Vakio pakosarja", "2.0'x1 putki", "Vakio imusarja", "15' peltivanteet", "185 normaali", "Vakio alusta"},
  {"Pembry_Harrier", "Pembry Harrier 2.8", "Englanti", 1982, 1200, RWD, B::Coupe, 0xd8d0b0, false, Tier::D1,
   "2.8l-s6", "12-venttiilinen", "220-nokka", "tuplat", "5-manual", "4-p vakio", "", "", "Vakio pakosarja", "2.5'x1 putki", "Tupla imusarja", "15' aluvanteet", "205 normaali", "Vakio alusta"},
  // Suomenmestaruus: 20000-40000.
  {"Bannock_Prairie", "Bannock Prairie 5.0", "Usa", 1970, 1500, RWD, B::Fastback, 0xd86a1a, true, Tier::Scandi,
   "5.0l-v8", "16-venttiilinen", "220-nokka", "tuplat", "4-auto", "5-p vakio", "", "", "Vakio pakosarja", "2.5'x2 putki", "Tupla imusarja", "15' peltivanteet", "225 normaali", "Vakio alusta"},
  {"Harwell_Sidewinder", "Harwell Sidewinder 4.0", "Usa", 1966, 1400, RWD, B::Coupe, 0x7a1c1c, false, Tier::SM,
   "4.0l-v8", "16-venttiilinen", "220-nokka", "tuplat", "4-manual", "5-p vakio", "", "", "Vakio pakosarja", "2.5'x2 putki", "Tupla imusarja", "15' peltivanteet", "225 normaali", "Vakio alusta"},
  {"Heilmark_Donner", "Heilmark Donner 3.5", "Saksa", 1991, 1300, RWD, B::Saloon, 0x5a5e64, false, Tier::Scandi,
   "3.5l-s6", "24-venttiilinen", "240-nokka", "ruisku", "5-manual", "5-p vakio", "", "", "Ruiskun pakosarja", "3.0'x1 putki", "Ruiskun imusarja", "16' aluvanteet", "225 normaali", "60mm alusta"},
  {"Sorata_Tsubame", "Sorata Tsubame 3.0 Turbo", "Japani", 1995, 1300, RWD, B::Sports, 0x1c1c1c, true, Tier::Scandi,
   "3.0l-s6", "24-venttiilinen", "240-nokka", "ruisku", "5-m sport", "5-p vakio", "2-turbo", "Normaali cooler", "Turbon pakosarja", "3.0'x1 putki", "Ruiskuturbon imusarja", "16' aluvanteet", "225 normaali", "60mm alusta"},
  {"Valdoro_Furia", "Valdoro Furia 3.3", "Italia", 1978, 1100, RWD, B::Sports, 0xc01818, false, Tier::SM,
   "3.3l-v6", "12-venttiilinen", "240-nokka", "tuplat", "5-manual", "5-p lyhyt", "", "", "Vakio pakosarja", "3.0'x1 putki", "Tupla imusarja", "15' aluvanteet", "225 normaali", "40mm alusta"},
  {"Ashcombe_Merlin", "Ashcombe Merlin 3.5", "Englanti", 1986, 1200, RWD, B::Coupe, 0x1a3a2a, false, Tier::Scandi,
   "3.5l-v6", "24-venttiilinen", "240-nokka", "ruisku", "5-manual", "5-p vakio", "", "", "Ruiskun pakosarja", "2.5'x2 putki", "Ruiskun imusarja", "16' aluvanteet", "225 normaali", "40mm alusta"},
  {"Rassvet_Volk", "Rassvet Volk 3.8", "Venäjä", 1993, 1500, RWD, B::Saloon, 0x2a2a2a, false, Tier::SM,
   "3.8l-v6", "12-venttiilinen", "220-nokka", "tuplat", "5-manual", "5-p pitkä", "", "", "Vakio pakosarja", "2.5'x2 putki", "Tupla imusarja", "16' aluvanteet", "225 normaali", "40mm alusta"},
  // Scandinavian cup: 45000-90000.
  {"Bannock_Tomahawk", "Bannock Tomahawk 6.0", "Usa", 1969, 1500, RWD, B::Fastback, 0x2a7a3a, true, Tier::Scandi,
   "6.0l-v8", "16-venttiilinen", "260-nokka", "tuplat", "4-a sport", "6-p vakio", "", "", "Sports peltisarja", "3.0'x2 putki", "Tupla imusarja", "15' aluvanteet", "255 normaali", "60mm alusta"},
  {"Colfax_Stampede", "Colfax Stampede 5.5", "Usa", 1972, 1400, RWD, B::Coupe, 0xe0b020, true, Tier::Scandi,
   "5.5l-v8", "16-venttiilinen", "260-nokka", "tuplat", "4-m sport", "6-p vakio", "", "", "Vakio peltisarja", "3.0'x2 putki", "Tupla imusarja", "15' aluvanteet", "255 normaali", "60mm alusta"},
  {"Harwell_Longhorn", "Harwell Longhorn 6.5", "Usa", 1979, 1500, RWD, B::Pickup, 0x8a1c1c, false, Tier::Scandi,
   "6.5l-v8", "16-venttiilinen", "240-nokka", "tuplat", "4-auto", "6-p pitkä", "", "", "Vakio pakosarja", "3.0'x2 putki", "Tupla imusarja", "16' aluvanteet", "255 normaali", "Vakio alusta"},
  {"Heilmark_Sturm", "Heilmark Sturm 4.5 Turbo", "Saksa", 1997, 1400, RWD, B::Saloon, 0x101010, false, Tier::Scandi,
   "4.5l-v8", "32-venttiilinen", "260-nokka", "ruisku", "6-manual", "6-p vakio", "2-turbo", "Normaali cooler", "Turbon pakosarja", "3.5'x1 putki", "Ruiskuturbon imusarja", "17' aluvanteet", "255 normaali", "60mm alusta"},
  {"Hikari_Tatsu", "Hikari Tatsu 3.0 Turbo", "Japani", 1999, 1400, RWD, B::Sports, 0xf0f0ea, false, Tier::Scandi,
   "3.0l-v6", "24-venttiilinen", "260-nokka", "ruisku", "6-manual", "5-p vakio", "2-turbo", "Iso cooler", "Turbon pakosarja", "3.5'x1 putki", "Ruiskuturbon imusarja", "17' aluvanteet", "255 normaali", "60mm alusta"},
  {"Montalba_Sirena", "Montalba Sirena 5.0", "Italia", 1989, 1300, RWD, B::Sports, 0xc01c1c, false, Tier::Scandi,
   "5.0l-v8", "32-venttiilinen", "260-nokka", "tuplat", "5-m sport", "6-p vakio", "", "", "Sports peltisarja", "3.5'x1 putki", "Tupla imusarja", "17' aluvanteet", "255 normaali", "60mm alusta"},
  {"Fjallmark_Storm", "Fjällmark Storm 2.8 T", "Ruotsi", 1996, 1500, FWD, B::Saloon, 0x1a3a7a, false, Tier::Scandi,
   "2.8l-s5", "20-venttiilinen", "260-nokka", "ruisku", "5-m sport", "", "3-turbo", "Iso cooler", "Turbon pakosarja", "3.0'x2 putki", "Ruiskuturbon imusarja", "17' aluvanteet", "255 normaali", "60mm alusta"},
  // Euroopan mestaruus: 70000-120000.
  {"Valdoro_Tuono", "Valdoro Tuono 7.0 V10", "Italia", 2001, 1300, RWD, B::Sports, 0xe0b020, false, Tier::Euro,
   "7.0l-v10", "40-venttiilinen", "280-nokka", "tuplat", "6-m sport", "6-p vakio", "", "", "Sports peltisarja", "4.0'x1 putki", "Tupla imusarja", "18' aluvanteet", "285 normaali", "80mm alusta"},
  {"Heilmark_Blitz", "Heilmark Blitz 6.5", "Saksa", 2000, 1500, RWD, B::Saloon, 0x5a5e64, false, Tier::Euro,
   "6.5l-v8", "32-venttiilinen", "280-nokka", "ruisku", "6-manual", "6-p vakio", "", "", "Ruiskun pakosarja", "4.0'x1 putki", "Ruiskun imusarja", "18' aluvanteet", "285 normaali", "80mm alusta"},
  {"Sorata_Raijin", "Sorata Raijin 4.0 Turbo", "Japani", 2002, 1300, RWD, B::Coupe, 0x7a2a8a, true, Tier::Euro,
   "4.0l-v6", "24-venttiilinen", "280-nokka", "ruisku", "6-m sport", "6-p lyhyt", "2-turbo", "Iso cooler", "Turbon pakosarja", "4.0'x1 putki", "Ruiskuturbon imusarja", "18' aluvanteet", "285 normaali", "80mm alusta"},
  {"Bannock_Hammerhead", "Bannock Hammerhead 7.5", "Usa", 1971, 1500, RWD, B::Fastback, 0xc01c1c, true, Tier::Euro,
   "7.5l-v8", "16-venttiilinen", "300-nokka", "tuplat", "4-m sport", "6-p lyhyt", "", "", "Rally peltisarja", "4.0'x2 putki", "Tupla imusarja", "15' aluvanteet", "285 slicks", "80mm alusta"},
  {"Ashcombe_Vulcan", "Ashcombe Vulcan 6.0", "Englanti", 1998, 1300, RWD, B::Roadster, 0x2a5a3a, true, Tier::Euro,
   "6.0l-v8", "32-venttiilinen", "280-nokka", "ruisku", "6-manual", "6-p vakio", "", "", "Ruiskun pakosarja", "3.5'x2 putki", "Ruiskun imusarja", "17' aluvanteet", "285 normaali", "80mm alusta"},
  {"Belcourt_Mistral", "Belcourt Mistral 5.5", "Ranska", 1992, 1400, RWD, B::Coupe, 0x1c3a7a, false, Tier::Euro,
   "5.5l-v8", "32-venttiilinen", "280-nokka", "ruisku", "6-manual", "6-p vakio", "", "", "Ruiskun pakosarja", "3.5'x2 putki", "Ruiskun imusarja", "17' aluvanteet", "285 normaali", "80mm alusta"},
  // MM: the dearest the editor can make.
  {"Harwell_Goliath", "Harwell Goliath 8.5", "Usa", 1999, 1200, RWD, B::Fastback, 0x101010, true, Tier::MM,
   "8.5l-v8", "32-venttiilinen", "320-nokka", "tuplat", "4-v säädettävä", "6-p lyhyt", "", "", "Rally peltisarja", "5.0'x1 putki", "Tupla imusarja", "18' hiilikuitu", "505 slicks", "Säädettävä alusta"},
  {"Valdoro_Tifone", "Valdoro Tifone 8.5 V10", "Italia", 2003, 1100, RWD, B::Sports, 0xc01818, false, Tier::MM,
   "8.5l-v10", "40-venttiilinen", "320-nokka", "tuplat", "4-v säädettävä", "6-p lyhyt", "", "", "Rally peltisarja", "5.0'x1 putki", "Tupla imusarja", "18' hiilikuitu", "505 slicks", "Säädettävä alusta"},
  {"Heilmark_Orkan", "Heilmark Orkan 8.0 V10", "Saksa", 2003, 1200, RWD, B::Saloon, 0x3a3e44, false, Tier::MM,
   "8.0l-v10", "40-venttiilinen", "320-nokka", "tuplat", "6-m sport", "6-p lyhyt", "", "", "Rally peltisarja", "4.5'x2 putki", "Tupla imusarja", "18' hiilikuitu", "455 slicks", "Säädettävä alusta"},
  {"Sorata_Shinden", "Sorata Shinden 8.0", "Japani", 2001, 1000, RWD, B::Sports, 0xf0f0ea, true, Tier::MM,
   "8.0l-v8", "32-venttiilinen", "320-nokka", "tuplat", "4-v säädettävä", "6-p lyhyt", "", "", "Rally peltisarja", "5.0'x1 putki", "Tupla imusarja", "18' hiilikuitu", "505 slicks", "Säädettävä alusta"},
  {"Colfax_Vortex", "Colfax Vortex 8.5 Funny Car", "Usa", 1990, 900, RWD, B::Fastback, 0xe0b020, true, Tier::MM,
   "8.5l-v8", "32-venttiilinen", "320-nokka", "tuplat", "4-v säädettävä", "6-p lyhyt", "", "", "Rally peltisarja", "5.0'x1 putki", "Tupla imusarja", "18' hiilikuitu", "505 slicks", "Säädettävä alusta"},
};
// clang-format on

// The one real name: the plain saloon the race day falls back on when a
// rival has no car.
const Design kFallback = {"Opel_Ascona", "Opel Ascona", "Saksa", 1982, 1000, RWD, B::Saloon, 0xd8d0b8, false, Tier::D2,
                          "1.9l-s4", "8-venttiilinen", "200-nokka", "vakio", "4-manual", "4-p vakio", "", "",
                          "Vakio pakosarja", "3.0'x1 putki", "Vakio imusarja", "14' peltivanteet", "165 normaali",
                          "Vakio alusta"};

// Price bounds in AutoHinta's units; a job rejects a car priced above hi, and below lo unless its
// tier is MM.
struct Window {
  long long lo, hi;
};

// The price each tier aims for, inside the roster draw's windows.
Window windowOf(Tier t) {
  // Example: D3 aims inside 1500-7900. MM falls to the default, whose hi of 2^40 is never reached,
  // so MM cars are raised until every limit is at the editor's maximum.
  switch (t) {
    case Tier::D3: return {1500, 7900};
    case Tier::D2: return {9000, 19500};
    case Tier::D1: return {20500, 29500};
    case Tier::SM: return {30500, 39500};
    case Tier::Scandi: return {50000, 85000};
    case Tier::Euro: return {90000, 118000};
    default: return {0, 1LL << 40};  // as dear as the editor allows
  }
}

// Index of the named part in category k's known-parts list, the line both the limit and the price
// number count from; an unknown name throws, so a misspelt part stops the job instead of writing a
// wrong car.
int lineOf(int k, const std::string& name) {
  const auto& names = tunnetutOsat(k);
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) throw std::runtime_error("car park: no part \"" + name + "\"");
  return static_cast<int>(it - names.begin());
}

// The carburettor of the given kind whose supply meets the engine's fuel
// need best (the cheapest of equals).
std::string bestCarburettor(AutoTiedot a, const std::string& kind) {
  // a is taken by value, so trying each carburettor in its Osa never changes the caller's car.
  const auto& carbs = tunnetutOsat(luokka::Kaasutin);
  int from = kind == "vakio" ? 0 : kind == "tuplat" ? 10 : 21;
  int to = kind == "vakio" ? 10 : kind == "tuplat" ? 21 : 24;
  std::string best;
  // Starts above any real gap so the first candidate is taken; the strict < below keeps the
  // earliest of equal gaps.
  int bestGap = 1 << 30;
  for (int i = from; i < to; ++i) {
    a.Osa[luokka::Kaasutin] = carbs[i];
    // The whole technical model runs once per candidate with modelled's fixed dealer settings; the
    // gap is the absolute difference of fuel need and fuel supply.
    Pelitilanne t = modelled(a);
    int gap = std::abs(t.Bensantarve - t.Bensansaanti);
    if (gap < bestGap) {
      bestGap = gap;
      best = carbs[i];
    }
  }
  return best;
}

// Called both by carPark and by each job, which works the description out again rather than
// sharing carPark's result.
AutoTiedot describe(const Design& d) {
  AutoTiedot a;
  a.Valmistusmaa = d.country;
  a.Vuosimalli = d.year;
  a.AutoNimi = d.name;
  a.Paino = d.weight;
  a.Vetotapa = d.fwd ? "Etuveto" : "Takaveto";
  // One entry per category in category order; the empty slot is the carburettor's, filled by the
  // search below, and the rear axle is blanked for front-wheel drive.
  const char* parts[OsaLuokkia] = {d.engine, d.head, d.cam, "", d.gearbox, d.fwd ? "" : d.rear, d.turbo,
                                   d.cooler, d.manifold, d.pipe, d.intake, d.rims, d.tyres, d.chassis};
  for (int k = 0; k < OsaLuokkia; ++k) a.Osa[k] = parts[k];
  // Chosen only after the other parts are in place, so the model sees this car's own engine, head,
  // cam and intake.
  a.Osa[luokka::Kaasutin] = bestCarburettor(a, d.carbKind);
  // The smallest limits that hold the fitted parts (a turbo or cooler two
  // lines below the top, as the editor requires), then raised category by
  // category until the price reaches the tier's window.
  std::array<int, OsaLuokkia> number{};
  // Example: a part at index 3 gets limit 4, a turbo at index 3 gets 5, and an empty category gets
  // limit 1 with line -1 for its price number.
  for (int k = 0; k < OsaLuokkia; ++k) {
    int line = a.Osa[k].empty() ? -1 : lineOf(k, a.Osa[k]);
    // The price number depends only on the fitted part, so it stays fixed while the limits rise in
    // the loop below.
    number[k] = osanHintaNumero(k, line);
    int needed = line < 0 ? 1 : (k == luokka::Turbo || k == luokka::Cooler) ? line + 2 : line + 1;
    a.OsaRaja[k] = std::max(1, needed);
  }
  // Each car aims at its own point of the window (fixed by its name), so the
  // prices spread over it; the top series' cars reach as far as the editor
  // goes.
  Window w = windowOf(d.tier);
  Rng rng(kDefaultSeed, d.file);
  // The draw spans only the lower four fifths of the window, so a last raise that overshoots the
  // target has the top fifth to land in. Example: D2 with a draw of 0.5 aims at 9000 + 10500 × 0.5
  // = 14250.
  long long target = d.tier == Tier::MM ? w.hi : w.lo + static_cast<long long>((w.hi - w.lo) * rng.range(0.0, 0.8));
  // Rotation of the categories to raise; the engine appears three times in the 16 entries, so in a
  // full cycle it rises three times as often as any other category.
  static const int order[] = {luokka::Moottori, luokka::Kaasutin, luokka::Kumit,     luokka::Moottori,
                              luokka::Vanteet,  luokka::Putkisto, luokka::Vaihteisto, luokka::Moottori,
                              luokka::Kansi,    luokka::Nokka,    luokka::Turbo,     luokka::Pakosarja,
                              luokka::Imusarja, luokka::Alusta,   luokka::Cooler,    luokka::Perä};
  // Captures a and number by reference, so every call prices the limits as they stand at that
  // moment.
  auto price = [&] { return laskeAutonHinta(a.OsaRaja, number, a.Paino, a.Vuosimalli); };
  // Each step raises one limit by one and then prices again, so the loop stops at the first price
  // at or above the target.
  for (int step = 0; price() < target; ++step) {
    bool raised = false;
    // Starts at this step's place in the rotation and walks on past categories already at the
    // editor's maximum, and past the rear axle of a front-wheel-drive car, to the first one that
    // can still rise.
    for (int i = 0; i < 16 && !raised; ++i) {
      int k = order[(step + i) % 16];
      if (k == luokka::Perä && d.fwd) continue;
      if (a.OsaRaja[k] < osaLuokat[k].editoriMax) {
        ++a.OsaRaja[k];
        raised = true;
      }
    }
    // This is also the only way out for MM cars, whose target is never met.
    if (!raised) break;  // every limit at the editor's maximum
  }
  // The final price, which can exceed the target by the cost of the last raise.
  a.AutoHinta = static_cast<int>(price());
  return a;
}

// The top-down picture: a body sized by its weight on the launch pad's
// concrete, the ground the race draws it on (opaque) at the start line.
Picture carPicture(const Design& d) {
  // The picture grows 13 pixels per 1000 of weight above 500, rounded down: weight 1000 gives 46 ×
  // 66, weight 1500 gives 53 × 73.
  int w = 40 + (d.weight - 500) * 13 / 1000, h = 60 + (d.weight - 500) * 13 / 1000;
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  // The concrete fills the whole picture before the body is drawn, so the picture stays opaque
  // around the car.
  fillRect(cr, 0, 0, w, h, Color::hex(0x928e87));
  CarLook car{d.style, Color::hex(d.paint)};
  car.stripe = d.stripe;
  // A paint whose red and green together exceed 1.2 gets a dark stripe and any other paint a light
  // one, so the stripe stands out from the body.
  car.stripeColor = Color::hex(d.paint).r + Color::hex(d.paint).g > 1.2 ? Color::hex(0x1a1a1a) : Color::hex(0xf0f0ea);
  car.wideTyres = d.tier == Tier::MM;
  // Scandi, Euro and MM come last in Tier, so >= selects the top three tiers.
  car.spoiler = d.tier >= Tier::Scandi && d.style != B::Pickup && d.style != B::Roadster;
  car.chrome = d.year < 1975;
  drawCarTop(cr, car, w, h);
  return pic;
}

}  // namespace

// Builds a fresh game state holding only the car's parts, limits and drive, fixes boost at 0.7,
// tyre pressure at 2.0 and Rajoitin at 26, then lets laskeTekniikka fill in the rest;
// bestCarburettor reads fuel need and supply from the result.
Pelitilanne modelled(const AutoTiedot& a) {
  Pelitilanne t;
  t.Osa = a.Osa;
  t.OsaRaja = a.OsaRaja;
  t.Vetotapa = a.Vetotapa;
  t.Ahtopaine = 0.7f;
  t.Rengaspaine = 2.0f;
  t.Rajoitin = 26;
  laskeTekniikka(t);
  return t;
}

// One entry per design in table order, then the fallback last, each described afresh by describe.
std::vector<ParkedCar> carPark() {
  std::vector<ParkedCar> park;
  for (const Design& d : kDesigns) park.push_back({d.file, describe(d), d.tier});
  park.push_back({kFallback.file, describe(kFallback), kFallback.tier});
  return park;
}

void addCarParkJobs(Jobs& jobs) {
  auto add = [&](const Design& d) {
    // The job keeps a reference to d, which points into the static design tables and so stays
    // valid whenever the job runs.
    jobs.push_back({d.file, [&d](Installation& inst) {
                      AutoTiedot a = describe(d);
                      Window w = windowOf(d.tier);
                      // The upper bound is always checked; the lower bound is skipped for MM,
                      // whose window starts at 0.
                      if (a.AutoHinta > w.hi || (d.tier != Tier::MM && a.AutoHinta < w.lo))
                        throw std::runtime_error(std::string("car park: ") + d.file + " costs " +
                                                 std::to_string(a.AutoHinta) + ", outside its tier's window");
                      // The text description goes under the same base name as the picture, with
                      // .nfo added.
                      inst.writeLines(std::string("Autot/") + d.file + ".car.nfo", autoTiedotRiveiksi(a));
                      // The picture is written as BMP bytes tagged Kind::Car.
                      inst.write(std::string("Autot/") + d.file + ".car", carPicture(d).bmp(), Kind::Car);
                    }});
  };
  // Every table design gets a job, then the fallback, so the fallback's files are written and
  // checked like any other car's.
  for (const Design& d : kDesigns) add(d);
  add(kFallback);
}

}  // namespace content
