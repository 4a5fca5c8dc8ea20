/*
 * Maps the options structure Arvot to the setup file and holds the parsing helpers the panels use.
 * asetusAvaimet lists each stored key once with its section and name, a getter that gives its
 * text, and a setter that takes an int. lueArvot and kirjoitaArvot both walk this same table. The
 * language and the key bindings are also read and written apart through their own modules. The
 * rest checks display-mode text from the Data folder, gives defaults and status texts, and reads
 * and writes the single-line mp3 folder file.
 */
#include "settings/Asetustiedosto.h"

#include <charconv>

#include "common/Ini.h"
#include "common/Kielivalinta.h"
#include "platform/files.h"

namespace asetukset {

namespace {

std::string luku(int v) { return std::to_string(v); }

// A field of Arvot as an entry of the key table.
#define KENTTA(osio, avain, kentta)                                          \
  Avain {                                                                    \
    osio, avain, [](const Arvot& a) { return luku(a.kentta); },              \
        [](Arvot& a, int v) { a.kentta = v; }                                \
  }

// Trims only spaces and then needs the whole rest to be an int: " 42 " gives 42, while "4x", ""
// and an overflowing number give nullopt.
std::optional<int> kokonainen(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

const std::vector<Avain> asetusAvaimet = {
    KENTTA("Musat", "MusaPäällä", MusaPäällä),
    KENTTA("Musat", "TehostePäällä", TehostePäällä),
    Avain{"Musat", "hz", [](const Arvot& a) { return a.hz; },
          [](Arvot& a, int v) { a.hz = luku(v); }},
    Avain{"Musat", "hzwave", [](const Arvot&) { return std::string("44100"); },
          [](Arvot& a, int) { a.hzwave = 44100; }},
    KENTTA("Musat", "8bit", bit8),
    KENTTA("Musat", "mono", mono),
    KENTTA("Musat", "musavolume", musavolume),
    KENTTA("Musat", "wavevolume", wavevolume),
    KENTTA("Musat", "shuffle", shuffle),
    KENTTA("Musat", "musamuoto", musamuoto),
    KENTTA("Musat", "valikkoäänet", valikkoäänet),
    KENTTA("Näyttö", "ResoPäällä", ResoPäällä),
    KENTTA("Näyttö", "ResX", ResX),
    KENTTA("Näyttö", "ResY", ResY),
    KENTTA("Näyttö", "virkistys", virkistys),
    KENTTA("Näyttö", "syvyys", syvyys),
    KENTTA("Säädöt", "nopeus", nopeus),
    KENTTA("Säädöt", "scrollaus", scrollaus),
    KENTTA("Säädöt", "autosave", autosave),
    KENTTA(kielivalinta::Osio, kielivalinta::Avain, kieli),
};

#undef KENTTA

Arvot lueArvot(const std::filesystem::path& tiedosto) {
  Arvot a;
  // A key that is missing reads as the default 0.
  for (const Avain& k : asetusAvaimet) k.aseta(a, ini::getInt(tiedosto, k.osio, k.nimi, 0));
  // The language comes from its own reader after the loop, replacing what the table's kieli entry
  // set.
  a.kieli = static_cast<int>(kielivalinta::lue(tiedosto));
  a.näppäimet = näppäimet::lue(tiedosto);
  return a;
}

void kirjoitaArvot(const std::filesystem::path& tiedosto, const Arvot& a) {
  for (const Avain& k : asetusAvaimet) ini::writeString(tiedosto, k.osio, k.nimi, k.teksti(a));
  näppäimet::kirjoita(tiedosto, a.näppäimet);
}

void ääniOletukset(Arvot& a) {
  a.musamuoto = 1;
  a.shuffle = 1;
  a.musavolume = 70;
  a.wavevolume = 90;
  a.bit8 = 1;
  a.MusaPäällä = a.TehostePäällä = a.valikkoäänet = 1;
  a.mono = 0;
  a.hz = "44100";
}

void näyttöOletukset(Arvot& a) {
  a.ResoPäällä = 1;
  a.ResX = 800;
  a.ResY = 600;
  a.syvyys = 16;
  a.virkistys = 75;
}

const char* const NäyttölistaVirhe =
    "Olet muokannut näyttötiloja. Näyttötilojen lopussa pitää olla tyhjiä rivejä jotta laskeminen "
    "osataan lopettaa. Korjaa kyseinen asia, tai asenna peli uudestaan.";

// The list ends at its first empty line, which is kept as its last entry. A file with no empty
// line, or one that cannot be read, gives nullopt.
std::optional<std::vector<std::string>> lueNäyttölista(std::string_view designPath) {
  std::vector<std::string> rivit;
  try {
    rivit = files::readLines(files::resolve(designPath));
  } catch (...) {
    return std::nullopt;
  }
  std::vector<std::string> lista;
  for (const std::string& r : rivit) {
    lista.push_back(r);
    if (r.empty()) return lista;
  }
  return std::nullopt;
}

const char* const NäyttöarvoVirhe =
    "Pelvanto2:n \\Data\\ kansion näyttötiedostosta saatiin epäsopiva tieto taajuudelle tai "
    "värisyvyydelle. Muuta tiedot takaisin alkuperäiseksi. Jos ongelma ei ratkea asenna peli "
    "uudestaan.";
const char* const ResoluutioVirhe =
    "Pelvanto2:n \\Data\\näytöntarkkuus.txt tiedostosta saatiin epäsopiva tieto resoluution "
    "vaihdolle. Muuta tiedot takaisin alkuperäiseksi tai tarkasta omatietokone\\näyttö "
    "järjestelmääsi sopivat tarkkuudet ja muokkaa ne tiedostoon. Jos ongelma ei ratkea asenna "
    "peli uudestaan.";

// Needs a lowercase 'x': "800x600" gives {800, 600}, while "800X600" and "0x600" give nullopt.
// Both sides must lie in 1..SuurinMitta.
std::optional<Resoluutio> jaaResoluutio(std::string_view teksti) {
  const std::size_t x = teksti.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto leveys = kokonainen(teksti.substr(0, x));
  auto korkeus = kokonainen(teksti.substr(x + 1));
  if (!leveys || !korkeus) return std::nullopt;
  if (*leveys < 1 || *leveys > SuurinMitta || *korkeus < 1 || *korkeus > SuurinMitta) return std::nullopt;
  return Resoluutio{*leveys, *korkeus};
}

std::optional<int> jaaNäyttöarvo(std::string_view teksti, int ylin) {
  // An empty entry stands for an unused value, 0. Any other entry must be an int from 1 to ylin.
  if (teksti.empty()) return 0;
  auto arvo = kokonainen(teksti);
  if (!arvo || *arvo < 1 || *arvo > ylin) return std::nullopt;
  return arvo;
}

bool valitseResoluutio(Arvot& a, std::string_view teksti) {
  // An empty line turns the resolution change off and clears both sizes.
  if (teksti.empty()) {
    a.ResoPäällä = a.ResX = a.ResY = 0;
    return true;
  }
  auto r = jaaResoluutio(teksti);
  if (!r) return false;
  a.ResoPäällä = 1;
  a.ResX = r->x;
  a.ResY = r->y;
  return true;
}

// Only a value of exactly 1 counts as in use.
const char* resoTila(int päällä) { return päällä == 1 ? "Käytössä" : "Ei muutosta"; }
const char* arvoTila(int arvo) { return arvo != 0 ? "Käytössä" : "Ei Käytössä"; }

const std::vector<std::string> pelinopeudet = {"Hidas", "Normaali", "Nopea"};
const std::vector<std::string> nopeusInfot = {
    "Hidas päivitysnopeus parantaa pelattavuutta erittäin nopeilla tietokoneilla.",
    "Normaali nopeus on pelissä vakiona käytettävä päivitysnopeus",
    "Nopea päivitysnopeus parantaa pelattavuutta erittäin hitailla tietokoneilla."};
// The scroll speeds that the settings list offers, in list order.
const std::vector<int> scrollausNopeudet = {10, 30, 50, 80, 100, 150, 250};
std::vector<kieli::Kieli> tarjottavatKielet() {
  std::vector<kieli::Kieli> k;
  for (int i = 0; i < kieli::Kieliä; ++i)
    if (kieli::saatavilla(kieli::Kieli(i))) k.push_back(kieli::Kieli(i));
  return k;
}

// Gives the list row of a stored speed: 50 gives 2, and a value not in the list gives -1.
int scrollausRivi(int arvo) {
  for (std::size_t i = 0; i < scrollausNopeudet.size(); ++i)
    if (scrollausNopeudet[i] == arvo) return static_cast<int>(i);
  return -1;
}

std::string lueMp3Kansio() {
  try {
    auto rivit = files::readLines(files::resolve("Data\\mp3kansio.dat"));
    // Only the first line is the folder. An empty or unreadable file gives "".
    return rivit.empty() ? std::string() : rivit.front();
  } catch (...) {
    return {};
  }
}

void kirjoitaMp3Kansio(std::string_view kansio) {
  files::writeLines(files::resolve("Data\\mp3kansio.dat"), {std::string(kansio)});
}

std::string mp3Maarateksti(int maara) {
  if (maara == 0) return "Kansio ei sisällä yhtään mp3:sta!";
  return "Kansio sisältää " + std::to_string(maara) + " mp3 kappaletta";
}

}  // namespace asetukset
