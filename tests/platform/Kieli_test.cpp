// The catalogue lookup: entries, entries with placeholders, texts of several
// lines, the compiled catalogue file as gettext writes it (and files that
// are not one), and which language the environment asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/Kieli.h"
#include "tests/support/ScratchDir.h"

using namespace kieli;

namespace {

Luettelo testiluettelo() {
  return Luettelo({{"Sulje", "Close"},
                   {"Kaasu (ylös)", "Throttle (up)"},
                   {"Kansio sisältää %1 mp3 kappaletta", "The folder holds %1 MP3 tracks"},
                   {"%1 s", "%1 s"},
                   {"Arvioitu 1/4 maili : %1", "Est. 1/4 mile: %1"},
                   {"Auto %1 on tehty nimellä %2.", "Saved as %2: the car %1."},
                   {"Näppäin \"%1\" on jo käytössä toiminnolle \"%2\".", "Key \"%1\" is used for \"%2\"."},
                   {"kieli\x04" "Englanti", "English"},
                   {"Englanti", "England"}});
}

// A compiled catalogue in gettext's layout (little-endian, no hash table).
std::string moTiedosto(const std::vector<std::pair<std::string, std::string>>& viestit) {
  std::string otsake, taulut, tekstit;
  auto luku = [](std::string& s, std::uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
  const std::uint32_t n = std::uint32_t(viestit.size()), alku = 28 + 16 * n;
  luku(otsake, 0x950412de);
  luku(otsake, 0);
  luku(otsake, n);
  luku(otsake, 28);
  luku(otsake, 28 + 8 * n);
  luku(otsake, 0);
  luku(otsake, 0);
  std::string id, käännös;
  for (int puoli = 0; puoli < 2; ++puoli)
    for (const auto& [i, k] : viestit) {
      const std::string& t = puoli ? k : i;
      luku(taulut, std::uint32_t(t.size()));
      luku(taulut, alku + std::uint32_t(tekstit.size()));
      tekstit += t + '\0';
    }
  return otsake + taulut + tekstit;
}

TEST(Luettelo, FindsAShownTextItsEntryOrAnEntryWithPlaceholders) {
  const Luettelo l = testiluettelo();
  struct Tapaus {
    const char* suomeksi;
    std::optional<std::string> englanniksi;
  } tapaukset[] = {
      {"Sulje", "Close"},
      {"Kansio sisältää 12 mp3 kappaletta", "The folder holds 12 MP3 tracks"},
      // the parts go to the translation's own places, in its order
      {"Auto Kupla 1.2 on tehty nimellä kupla.", "Saved as kupla: the car Kupla 1.2."},
      // a part that is a text of its own is translated with it
      {"Näppäin \"Esc\" on jo käytössä toiminnolle \"Kaasu (ylös)\".",
       "Key \"Esc\" is used for \"Throttle (up)\"."},
      // the entry with more words of its own wins over a short one
      {"Arvioitu 1/4 maili : 31,0 s", "Est. 1/4 mile: 31,0 s"},
      // a placeholder stands for something, never for nothing
      {"Kansio sisältää  mp3 kappaletta", std::nullopt},
      {"Kansio sisältää 12 mp3 kappaletta!", std::nullopt},
      // several lines: each line its own entry, the empty line kept
      {"Sulje\n\nKansio sisältää 3 mp3 kappaletta", "Close\n\nThe folder holds 3 MP3 tracks"},
      {"Sulje\nAvaa", std::nullopt},
      // a word with a context is found only with it
      {"Englanti", "England"},
      {"Avaa", std::nullopt},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(l.käännä(t.suomeksi), t.englanniksi) << t.suomeksi;
}

TEST(Luettelo, ShowsTheTextItselfInFinnishAndRecordsWhatHasNoEntry) {
  valitse(Kieli::Englanti, testiluettelo());
  kirjaaPuuttuvat(true);
  EXPECT_EQ(näytä("Sulje"), "Close");
  EXPECT_EQ(näytä("kieli", "Englanti"), "English");
  EXPECT_EQ(näytä("Avaa"), "Avaa");
  EXPECT_EQ(näytä("Avaa"), "Avaa");  // remembered, still listed once
  EXPECT_EQ(näytä("1990"), "1990");  // no words: nothing to translate
  EXPECT_EQ(näytä("Close"), "Close");  // a translation shown as it is
  EXPECT_EQ(puuttuvat(), (std::set<std::string>{"Avaa"}));
  kirjaaPuuttuvat(false);
  valitse(Kieli::Suomi, Luettelo());
  EXPECT_EQ(näytä("Sulje"), "Sulje");
  EXPECT_EQ(näytä("kieli", "Englanti"), "Englanti");
}

TEST(Luettelo, ReadsACompiledCatalogueAndRefusesAFileThatIsNotOne) {
  ScratchDir dir;
  const std::string hyvä = moTiedosto({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                       {"Sulje", "Close"},
                                       {std::string("kieli\x04") + "Suomi", "Finnish"},
                                       {"Kansio sisältää %1 mp3 kappaletta", "The folder holds %1 MP3 tracks"}});
  dir.write("en.mo", hyvä);
  auto l = Luettelo::lue(dir.path() / "en.mo");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->viestit().size(), 3u);  // the header is no shown text
  EXPECT_EQ(l->käännä("Kansio sisältää 7 mp3 kappaletta"), "The folder holds 7 MP3 tracks");

  // Cut short, a table pointing past the end, another file's bytes, no file.
  std::string ohi = hyvä;
  ohi[28 + 7] = '\x7f';  // the first id's offset far past the end
  for (const std::string& huono : {hyvä.substr(0, 40), ohi, std::string("[Säädöt]\r\nkieli=1\r\n")}) {
    dir.write("huono.mo", huono);
    EXPECT_FALSE(Luettelo::lue(dir.path() / "huono.mo"));
  }
  EXPECT_FALSE(Luettelo::lue(dir.path() / "puuttuu.mo"));
}

TEST(Luettelo, PlaceholdersAreListedInOrder) {
  EXPECT_EQ(paikat("Auto %2 on %1, 50 % valmis"), (std::vector<int>{2, 1}));
  EXPECT_TRUE(paikat("100 %").empty());
}

bool kaikki(Kieli) { return true; }
bool eiRuotsia(Kieli k) { return k != Kieli::Ruotsi; }

TEST(Kieli, TheEnvironmentChoosesAsGettextReadsIt) {
  struct Tapaus {
    const char *language, *lcAll, *lcMessages, *lang;
    bool (*saatavilla)(Kieli);
    Kieli odotettu;
  } tapaukset[] = {
      {nullptr, nullptr, nullptr, nullptr, kaikki, Kieli::Suomi},
      {nullptr, nullptr, nullptr, "C.UTF-8", kaikki, Kieli::Suomi},
      {nullptr, nullptr, nullptr, "en_GB.UTF-8", kaikki, Kieli::Englanti},
      {nullptr, nullptr, nullptr, "fi_FI.UTF-8", kaikki, Kieli::Suomi},
      {nullptr, nullptr, nullptr, "sv_FI", kaikki, Kieli::Ruotsi},
      {nullptr, nullptr, nullptr, "sv_FI", eiRuotsia, Kieli::Suomi},
      {nullptr, nullptr, "en_US.UTF-8", "fi_FI.UTF-8", kaikki, Kieli::Englanti},
      {nullptr, "C", "en_US.UTF-8", "en_US.UTF-8", kaikki, Kieli::Suomi},
      {"sv:en", nullptr, nullptr, "fi_FI.UTF-8", eiRuotsia, Kieli::Englanti},
      {"de", nullptr, nullptr, "en_US", kaikki, Kieli::Englanti},
      {"", "", "", "en", kaikki, Kieli::Englanti},
  };
  for (const auto& t : tapaukset)
    EXPECT_EQ(ympäristöstä(t.language, t.lcAll, t.lcMessages, t.lang, t.saatavilla), t.odotettu)
        << (t.language ? t.language : "-") << " " << (t.lcAll ? t.lcAll : "-") << " "
        << (t.lcMessages ? t.lcMessages : "-") << " " << (t.lang ? t.lang : "-");
}

}  // namespace
