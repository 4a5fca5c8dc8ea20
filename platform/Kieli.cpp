/*
 * Keeps the chosen display language and its gettext catalogue in one process-wide state and turns
 * Finnish texts into the chosen language's. Luettelo::lue parses a compiled .mo file into a map of
 * ids to translations, and the constructor turns every id with %1..%9 placeholders into a pattern,
 * sorted so the patterns with the most literal text are tried first. Luettelo::käännä tries an
 * exact entry, then a pattern, then the text line by line. näytä reads through that catalogue with
 * a cache that valitse and kirjaaPuuttuvat empty, so a cached text never outlives the catalogue or
 * a change of logging.
 */
#include "platform/Kieli.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/Diagnostics.h"
#include "platform/files.h"

namespace kieli {

namespace {

// The single shared state behind valitse, näytä and the missing-text log; luettelo is empty
// whenever the language is Finnish.
struct Tila {
  Kieli kieli = Kieli::Suomi;
  std::optional<Luettelo> luettelo;
  // Shown texts repeat every frame; a bounded memory of their translations.
  std::unordered_map<std::string, std::string> muisti;
  // Missing texts are kept in puuttuvat only while this is set.
  bool kirjaa = false;
  std::set<std::string> puuttuvat;
};

// A function-local static, built on first use, so any caller reaches the same state.
Tila& tila() {
  static Tila t;
  return t;
}

// Any ASCII letter or any byte of 0x80 or above counts, so a text holding only "ä" still has
// letters, while "12:30" or "--" has none.
bool onKirjaimia(std::string_view s) {
  for (unsigned char c : s)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// The language an environment value names ("en_GB.UTF-8" -> Englanti).
std::optional<Kieli> arvosta(std::string_view arvo) {
  // Cuts at the first '_', '.' or '@': "en_GB.UTF-8" gives "en", "sv@euro" gives "sv", and "C"
  // stays "C" and matches no code.
  const std::string_view kieli = arvo.substr(0, arvo.find_first_of("_.@"));
  for (int i = 0; i < Kieliä; ++i)
    if (kieli == koodi(Kieli(i))) return Kieli(i);
  return std::nullopt;
}

// Reads a 4-byte number at `at`, swapping its bytes when the catalogue was written in the other
// byte order.
std::uint32_t luku(const std::string& d, std::size_t at, bool käännetty) {
  std::uint32_t v;
  std::memcpy(&v, d.data() + at, 4);
  return käännetty ? __builtin_bswap32(v) : v;
}

}  // namespace

const char* koodi(Kieli k) {
  switch (k) {
    case Kieli::Englanti: return "en";
    case Kieli::Ruotsi: return "sv";
    // Suomi and any value outside the enum both map to "fi".
    default: return "fi";
  }
}

const char* nimi(Kieli k) {
  switch (k) {
    case Kieli::Englanti: return "Englanti";
    case Kieli::Ruotsi: return "Ruotsi";
    default: return "Suomi";
  }
}

std::vector<int> paikat(std::string_view teksti) {
  std::vector<int> p;
  // The digit after a '%' is consumed, so "%12" yields only 1 and its '2' is plain text; a '%' at
  // the end or before a non-digit yields nothing.
  for (std::size_t i = 0; i + 1 < teksti.size(); ++i)
    if (teksti[i] == '%' && teksti[i + 1] >= '1' && teksti[i + 1] <= '9') p.push_back(teksti[++i] - '0');
  return p;
}

Luettelo::Luettelo(std::map<std::string, std::string> viestit) : viestit_(std::move(viestit)) {
  for (const auto& [id, käännös] : viestit_) {
    käännökset_.insert(käännös);
    // Only ids with placeholders become patterns; an id with a context (0x04 inside) is reached
    // solely by the two-argument näytä.
    if (paikat(id).empty() || id.find('\x04') != std::string::npos) continue;
    // Starts with one empty part; each placeholder opens the next part, so "Hinta : %1" gives
    // parts {"Hinta : ", ""} and places {1}.
    Kaava k{{""}, {}, käännös};
    for (std::size_t i = 0; i < id.size(); ++i) {
      if (id[i] == '%' && i + 1 < id.size() && id[i + 1] >= '1' && id[i + 1] <= '9') {
        k.paikat.push_back(id[++i] - '0');
        k.osat.emplace_back();
      } else {
        k.osat.back() += id[i];
      }
    }
    kaavat_.push_back(std::move(k));
  }
  // The entry with the most text of its own first: "Hinta : %1" before "%1 s".
  auto oma = [](const Kaava& k) {
    std::size_t n = 0;
    for (const auto& o : k.osat) n += o.size();
    return n;
  };
  // Stable, so patterns with equal literal length keep the map's id order and matching stays
  // repeatable.
  std::stable_sort(kaavat_.begin(), kaavat_.end(), [&](const Kaava& a, const Kaava& b) { return oma(a) > oma(b); });
}

std::optional<Luettelo> Luettelo::lue(const std::filesystem::path& tiedosto) {
  std::ifstream in(tiedosto, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 28 bytes is the fixed header; the entry count is at 8, the id table's offset at 12 and the
  // translation table's at 16.
  if (d.size() < 28) return std::nullopt;
  std::uint32_t magic;
  std::memcpy(&magic, d.data(), 4);
  if (magic != 0x950412deu && magic != 0xde120495u) return std::nullopt;
  // The magic read in swapped order means every later number needs swapping.
  const bool käännetty = magic == 0xde120495u;
  const std::uint64_t n = luku(d, 8, käännetty), alkuperäiset = luku(d, 12, käännetty),
                      käännökset = luku(d, 16, käännetty);
  // Each table entry is 8 bytes (length, then offset), so both whole tables must lie inside the
  // file before any entry is read.
  if (alkuperäiset + n * 8 > d.size() || käännökset + n * 8 > d.size()) return std::nullopt;
  auto merkkijono = [&](std::uint64_t taulu, std::uint64_t i) -> std::optional<std::string> {
    const std::uint64_t pituus = luku(d, taulu + i * 8, käännetty), paikka = luku(d, taulu + i * 8 + 4, käännetty);
    if (paikka + pituus > d.size()) return std::nullopt;
    std::string s = d.substr(paikka, pituus);
    return s.substr(0, s.find('\0'));  // the singular of a plural entry
  };
  std::map<std::string, std::string> viestit;
  for (std::uint64_t i = 0; i < n; ++i) {
    auto id = merkkijono(alkuperäiset, i), käännös = merkkijono(käännökset, i);
    if (!id || !käännös) return std::nullopt;
    // The header (empty id) is no shown text; an entry with a context keeps
    // it before its id ("kieli\x04Englanti").
    if (id->empty() || käännös->empty()) continue;
    viestit.emplace(std::move(*id), std::move(*käännös));
  }
  return Luettelo(std::move(viestit));
}

std::optional<std::string> Luettelo::kaavalla(std::string_view teksti) const {
  for (const Kaava& k : kaavat_) {
    // Each placeholder takes the shortest non-empty part after which the
    // rest of the text can follow; a short recursion over the parts.
    std::vector<std::string_view> osuus(10);
    auto sovita = [&](auto& itse, std::size_t osa, std::string_view loput) -> bool {
      const std::string& ennen = k.osat[osa];
      if (!loput.starts_with(ennen)) return false;
      loput.remove_prefix(ennen.size());
      // After the last part the text must be used up exactly; "%1 s" matches "12 s" only once %1
      // has grown to "12".
      if (osa == k.paikat.size()) return loput.empty();
      for (std::size_t pit = 1; pit <= loput.size(); ++pit) {
        osuus[std::size_t(k.paikat[osa])] = loput.substr(0, pit);
        if (itse(itse, osa + 1, loput.substr(pit))) return true;
      }
      return false;
    };
    // A text that fails this pattern falls through to the next, shorter one.
    if (!sovita(sovita, 0, teksti)) continue;
    std::string tulos;
    const std::string& malli = k.käännös;
    for (std::size_t i = 0; i < malli.size(); ++i) {
      if (malli[i] == '%' && i + 1 < malli.size() && malli[i + 1] >= '1' && malli[i + 1] <= '9') {
        // A part that is a text of its own ("Kaasu (ylös)") is shown translated too.
        const std::string_view osa = osuus[std::size_t(malli[++i] - '0')];
        auto oma = viestit_.find(std::string(osa));
        tulos += oma != viestit_.end() ? std::string_view(oma->second) : osa;
      }
      else {
        tulos += malli[i];
      }
    }
    return tulos;
  }
  return std::nullopt;
}

std::optional<std::string> Luettelo::käännä(std::string_view teksti) const {
  if (auto it = viestit_.find(std::string(teksti)); it != viestit_.end()) return it->second;
  // A pattern is tried before splitting into lines, so an id spanning lines with placeholders
  // still matches whole.
  if (auto k = kaavalla(teksti)) return k;
  if (teksti.find('\n') == std::string_view::npos) return std::nullopt;
  std::string tulos;
  for (std::size_t alku = 0;;) {
    const std::size_t loppu = teksti.find('\n', alku);
    // For the last line npos is passed as the length, which takes the rest of the text.
    std::string_view rivi = teksti.substr(alku, loppu == std::string_view::npos ? loppu : loppu - alku);
    // A trailing '\r' is taken off before lookup and put back after, so "Ajo\r\n12" looks up
    // "Ajo", copies "12" and keeps the CRLF.
    const bool cr = !rivi.empty() && rivi.back() == '\r';
    if (cr) rivi.remove_suffix(1);
    if (onKirjaimia(rivi)) {
      auto r = käännä(rivi);
      // One translatable line without a translation fails the whole text, which is then shown
      // untranslated.
      if (!r) return std::nullopt;
      tulos += *r;
    } else {
      tulos += rivi;
    }
    if (cr) tulos += '\r';
    if (loppu == std::string_view::npos) break;
    tulos += '\n';
    alku = loppu + 1;
  }
  return tulos;
}

// Lets the missing-text log skip a text that is already a translation, such as one passed through
// näytä twice.
bool Luettelo::käännös(std::string_view teksti) const { return käännökset_.contains(teksti); }

Kieli ympäristöstä(const char* language, const char* lcAll, const char* lcMessages, const char* lang,
                   bool (*saatavilla)(Kieli)) {
  if (language && *language) {
    std::string_view lista = language;
    while (!lista.empty()) {
      const std::size_t kaksoispiste = lista.find(':');
      // Each LANGUAGE entry is tried in order; "de:en" skips "de" and takes English when its
      // catalogue is present.
      if (auto k = arvosta(lista.substr(0, kaksoispiste)); k && saatavilla(*k)) return *k;
      if (kaksoispiste == std::string_view::npos) break;
      lista.remove_prefix(kaksoispiste + 1);
    }
  }
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (!v || !*v) continue;
    auto k = arvosta(v);
    // Only the first set variable decides: LC_ALL="C" gives Finnish even when LANG names an
    // available language.
    return k && saatavilla(*k) ? *k : Kieli::Suomi;
  }
  return Kieli::Suomi;
}

std::filesystem::path luettelotiedosto(Kieli k) {
  return files::installDir() / "locale" / koodi(k) / "LC_MESSAGES" / "pelvanto2.mo";
}

bool saatavilla(Kieli k) {
  // Finnish needs no file, as its texts are the ids themselves.
  if (k == Kieli::Suomi) return true;
  std::error_code virhe;
  // The error_code overload keeps a missing or unreadable folder from throwing; it then counts as
  // unavailable.
  return std::filesystem::is_regular_file(luettelotiedosto(k), virhe);
}

void valitse(Kieli k, Luettelo luettelo) {
  Tila& t = tila();
  t.kieli = k;
  // The cache is emptied because its entries were made with the previous catalogue.
  t.luettelo = k == Kieli::Suomi ? std::nullopt : std::optional<Luettelo>(std::move(luettelo));
  t.muisti.clear();
}

void valitse(Kieli k) {
  if (k == Kieli::Suomi) return valitse(k, Luettelo());
  auto luettelo = Luettelo::lue(luettelotiedosto(k));
  if (!luettelo) {
    diagnostics::report("kielen " + std::string(koodi(k)) + " käännöksiä ei voitu lukea (" +
                        luettelotiedosto(k).string() + "); peli näytetään suomeksi");
    // The fallback goes through valitse, so the state and the cache are reset as for a normal
    // choice of Finnish.
    return valitse(Kieli::Suomi, Luettelo());
  }
  valitse(k, std::move(*luettelo));
}

Kieli valittu() { return tila().kieli; }

std::string näytä(std::string_view suomeksi) {
  Tila& t = tila();
  // An empty text is returned as it is, since the catalogue's header has an empty id.
  if (!t.luettelo || suomeksi.empty()) return std::string(suomeksi);
  const std::string avain(suomeksi);
  // A cache hit returns before the logging below, which is why kirjaaPuuttuvat empties the cache.
  if (auto it = t.muisti.find(avain); it != t.muisti.end()) return it->second;
  std::optional<std::string> käännös = t.luettelo->käännä(suomeksi);
  if (!käännös && t.kirjaa && onKirjaimia(suomeksi) && !t.luettelo->käännös(suomeksi)) t.puuttuvat.insert(avain);
  // Emptied whole once it holds more than 4096 texts rather than evicting one by one; it may
  // briefly reach 4097.
  if (t.muisti.size() > 4096) t.muisti.clear();
  // An untranslated text is cached as itself, so later calls skip the catalogue too.
  return t.muisti[avain] = käännös ? std::move(*käännös) : avain;
}

std::string näytä(std::string_view yhteys, std::string_view suomeksi) {
  const Tila& t = tila();
  if (!t.luettelo) return std::string(suomeksi);
  const auto& v = t.luettelo->viestit();
  // The context and the text joined by 0x04, as entries with a context are stored; no cache and no
  // logging here.
  auto it = v.find(std::string(yhteys) + '\x04' + std::string(suomeksi));
  return it != v.end() ? it->second : std::string(suomeksi);
}

void kirjaaPuuttuvat(bool päällä) {
  Tila& t = tila();
  t.kirjaa = päällä;
  t.puuttuvat.clear();
  // Emptying the cache makes every text shown from now on pass through the missing check again.
  t.muisti.clear();
}

const std::set<std::string>& puuttuvat() { return tila().puuttuvat; }

}  // namespace kieli
