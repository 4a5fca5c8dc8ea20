#pragma once
// The language the game is shown in. Finnish is the game's own language and
// the texts in the code are Finnish; another language is a GNU gettext
// catalogue (locale/<code>/LC_MESSAGES/pelvanto2.mo in the installation)
// whose message ids are those Finnish texts.
//
// The catalogue is read here rather than through libintl: gettext looks a
// language up only when the system has a locale of it installed, and a
// player's machine with no English locale must still get English. Reading
// the file ourselves also lets a text built from parts find its entry: an id
// with the placeholders %1 .. %9 ("Kansio sisältää %1 mp3 kappaletta")
// stands for every text that has something in their places, and its
// translation gets the same parts at its own placeholders.
//
// The forms layer passes every text it shows through `näytä`, so the
// screens, their controls and their names, the files and the tests keep the
// Finnish texts whatever the language.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kieli {

// Positions of the settings program's language list and the values of the
// key "kieli" of section "Säädöt" of Data\setup.ini.
enum class Kieli { Suomi = 0, Englanti = 1, Ruotsi = 2 };
inline constexpr int Kieliä = 3;

// "fi", "en", "sv".
const char* koodi(Kieli k);
// The list's text of a language: "Suomi", "Englanti", "Ruotsi".
const char* nimi(Kieli k);

// One gettext catalogue in memory.
class Luettelo {
 public:
  Luettelo() = default;
  explicit Luettelo(std::map<std::string, std::string> viestit);
  // A compiled catalogue (.mo); nullopt when the file cannot be read or is
  // not a whole catalogue (every offset and length is checked).
  static std::optional<Luettelo> lue(const std::filesystem::path& tiedosto);

  // The translation of a shown text: its own entry, else an entry with
  // placeholders that matches it, else (a text of several lines) each line's.
  // nullopt when there is none.
  std::optional<std::string> käännä(std::string_view teksti) const;
  bool käännös(std::string_view teksti) const;  // a translation's own text
  const std::map<std::string, std::string>& viestit() const { return viestit_; }

 private:
  struct Kaava {
    std::vector<std::string> osat;  // text between placeholders, one more than paikat
    std::vector<int> paikat;        // placeholder numbers 1..9
    std::string käännös;
  };
  std::optional<std::string> kaavalla(std::string_view teksti) const;
  std::map<std::string, std::string> viestit_;
  std::vector<Kaava> kaavat_;
  std::set<std::string, std::less<>> käännökset_;
};

// The placeholders %1 .. %9 of a text, in order of appearance.
std::vector<int> paikat(std::string_view teksti);

// The language the environment asks for, as gettext reads it: the first
// entry of LANGUAGE (a list separated by ':') that is available, then the
// first set of LC_ALL, LC_MESSAGES and LANG. Finnish when none names an
// available language ("C", "de_DE.UTF-8" ...).
Kieli ympäristöstä(const char* language, const char* lcAll, const char* lcMessages, const char* lang,
                   bool (*saatavilla)(Kieli));

// The catalogue file of a language in the installation.
std::filesystem::path luettelotiedosto(Kieli k);
// Finnish always; another language when its catalogue is installed.
bool saatavilla(Kieli k);

// Shows the game in a language from now on; Finnish when its catalogue cannot
// be read (said on standard error and in the log).
void valitse(Kieli k);
Kieli valittu();
// Tests: a catalogue in place of the installed one.
void valitse(Kieli k, Luettelo luettelo);

// A text as the player sees it: the translation in the chosen language, the
// text itself in Finnish or when the catalogue has no entry for it.
std::string näytä(std::string_view suomeksi);
// A word that reads differently in one place (the language "Englanti" beside
// the country "Englanti"): the entry with that context, else the text itself.
std::string näytä(std::string_view yhteys, std::string_view suomeksi);

// While on, every text with letters shown without an entry in a chosen
// catalogue is kept (a translation's own text counts as found): the check
// that every shown text comes from the catalogue.
void kirjaaPuuttuvat(bool päällä);
const std::set<std::string>& puuttuvat();

}  // namespace kieli
