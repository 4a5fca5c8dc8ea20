// Saved games: the layout, tolerant loading, names, preview, career number.
#include "career/model/SavedGame.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/Rnd.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

// Every line, the last one too, ends in CR LF, as the save writer ends them.
std::string tavut(const std::vector<std::string>& rivit) {
  std::string s;
  for (const auto& r : rivit) s += r + "\r\n";
  return s;
}

// Indexes into the returned vector are 0-based, while some comments below speak of 1-based file
// lines.
std::vector<std::string> rivit(const TestInstallation& inst, const std::string& nimi) {
  return files::splitLines(files::decodeText(inst.read("Data/tilanteet/" + nimi + ".sav")));
}

// A record every field of which differs from taysiTilanne(), so a field that
// keeps its value on a fault is told apart from one that was loaded.
Pelitilanne vanhaTilanne() {
  // The -1 and "vanha" values match nothing taysiTilanne() writes, so a kept value cannot be
  // mistaken for a loaded one.
  Pelitilanne t;
  t.Raha = -1;
  t.Kuukausi = t.Vuosi = t.Hp = t.Rajoitin = t.RenkHaj = -1;
  t.PelaajanNimi = t.Divisioona = t.AutoTiedosto = "vanha";
  t.Osa.fill("vanha");
  t.Varaosat = {"vanha"};
  t.TalliAutot = {"vanha"};
  return t;
}

TEST(SavedGame, RoundTripKeepsEveryField) {
  TestInstallation inst;
  Pelitilanne t = taysiTilanne();
  RecordingGuard g;
  ASSERT_TRUE(kirjoitaTilanne(t, "Ura", g));
  EXPECT_TRUE(std::filesystem::exists(inst.dir / "Data/tilanteet/Ura.kuv"));

  Pelitilanne luettu = vanhaTilanne();
  // Reading under the lower-case name "ura" finds the save written as "Ura", and an undamaged read
  // returns Ehja with no faults.
  EXPECT_EQ(lueTilanne("ura", luettu, g), Luku::Ehja);
  EXPECT_TRUE(g.codes.empty());
  odotaSamatTallennetut(t, luettu);
  EXPECT_EQ(kuvanLeveys(luettu.AutoKuva), 6);

  // Lines land where the layout puts them.
  std::vector<std::string> r = rivit(inst, "Ura");
  // The fixed block is 532 lines; each of the five lists then writes one count line followed by
  // its item lines, here 3, 4, 2, 6 and 2 of them.
  ASSERT_EQ(r.size(), 532u + 1 + 3 + 1 + 4 + 1 + 2 + 1 + 6 + 1 + 2);
  // The picture flag is the first line, "1" when a picture was written beside the save.
  EXPECT_EQ(r[0], "1");
  // Numbers take the print form: a blank before (where a minus sign would go) and after, with a
  // decimal comma; the negative ignition at index 79 therefore starts with its minus.
  EXPECT_EQ(r[1], " 123456,5 ");
  EXPECT_EQ(r[3], " 7 ");
  EXPECT_EQ(r[22], "True");
  EXPECT_EQ(r[24], "Venäjä");
  EXPECT_EQ(r[77], " 1,3 ");
  EXPECT_EQ(r[79], "-4 ");
  // The opponent table starts at index 84 and runs row, column, series: 84 + 2·28 + 3·7 + 5 = 166.
  // It holds 16·4·7 = 448 lines, ending where the lists begin at 532.
  EXPECT_EQ(r[84 + 7 * (4 * 2 + 3) + 5], "502");  // series d2, row 2, hp
  // A list's count line holds its last index, count minus one, so three spare parts write " 2 ".
  EXPECT_EQ(r[532], " 2 ");  // three spare parts
  // The flag is written bare, "1" and a line end, with none of the blanks numbers get.
  EXPECT_EQ(inst.read("Data/tilanteet/Ura.sav").substr(0, 3), "1\r\n");
}

TEST(SavedGame, ValueForms) {
  TestInstallation inst;
  Pelitilanne t;
  t.Vuosi = 1990;
  t.Kuukausi = 5;
  t.Scrollaus = 70;
  t.Raha = 15000000;
  t.Ahtopaine = 0.7f;
  RecordingGuard g;
  ASSERT_TRUE(kirjoitaTilanne(t, "Muodot", g));
  std::vector<std::string> r = rivit(inst, "Muodot");
  // No picture writes "0"; 15000000 takes the exponent form, 0.7 loses its leading zero and a
  // false flag is written "False".
  EXPECT_EQ(r[0], "0");
  EXPECT_EQ(r[1], " 1,5E+07 ");
  EXPECT_EQ(r[77], " ,7 ");
  EXPECT_EQ(r[22], "False");
  ASSERT_EQ(r.size(), 537u);
  // An empty record writes only the five count lines, each "-1 ", giving 532 + 5 = 537.
  for (std::size_t i = 532; i < 537; ++i) EXPECT_EQ(r[i], "-1 ");  // empty lists

  t.Raha = 12345678;  // 7 significant digits survive
  ASSERT_TRUE(kirjoitaTilanne(t, "Muodot", g));
  Pelitilanne luettu;
  lueTilanne("Muodot", luettu, g);
  // Money is a single-precision float, so 12345678 comes back as the nearest value it can hold,
  // 12345680.
  EXPECT_EQ(luettu.Raha, 12345680.0f);
  EXPECT_TRUE(g.codes.empty());
}

TEST(SavedGame, SavingWithoutACarLeavesAnOlderPicture) {
  TestInstallation inst;
  inst.write("Data/tilanteet/Ura.kuv", "vanha kuva");
  Pelitilanne t;
  t.Vuosi = 1990;
  RecordingGuard g;
  ASSERT_TRUE(kirjoitaTilanne(t, "Ura", g));
  // With no car in use the flag line is "0" and an existing picture file is neither removed nor
  // overwritten.
  EXPECT_EQ(inst.read("Data/tilanteet/Ura.kuv"), "vanha kuva");
  EXPECT_EQ(rivit(inst, "Ura")[0], "0");
}

TEST(SavedGame, ShortFileLoadsAsFarAsItGoes) {
  TestInstallation inst;
  RecordingGuard g;
  kirjoitaTilanne(taysiTilanne(), "Ura", g);
  std::vector<std::string> r = rivit(inst, "Ura");
  r.resize(50);  // ends inside the fitted parts
  r[0] = "0";
  inst.write("Data/tilanteet/Lyhyt.sav", tavut(r));

  Pelitilanne t = vanhaTilanne();
  EXPECT_FALSE(tilanneRiveista(r, t, g, inst.dir / "Data/tilanteet/Lyhyt.kuv"));
  EXPECT_EQ(g.codes, std::vector<int>{fault::InputPastEnd});  // the end is told once
  EXPECT_EQ(t.PelaajanNimi, "Äijä Öhman");
  EXPECT_EQ(t.OsaRaja[13], taysiTilanne().OsaRaja[13]);
  EXPECT_EQ(t.Osa[4], "4-m sport");  // line 50 was read
  EXPECT_EQ(t.Osa[5], "vanha");      // line 51 and on were not
  EXPECT_EQ(t.Rajoitin, -1);
  EXPECT_EQ(t.Kilpailijat[0][0][0], "");
  EXPECT_TRUE(t.Varaosat.empty());  // every list is emptied before its count
  EXPECT_TRUE(t.TalliAutot.empty());
}

TEST(SavedGame, ADamagedSaveIsReportedAndChangesNothing) {
  TestInstallation inst;
  RecordingGuard kirjoitus;
  kirjoitaTilanne(taysiTilanne(), "Ura", kirjoitus);
  const std::vector<std::string> ehja = rivit(inst, "Ura");
  struct Vaurio {
    const char* nimi;
    std::function<void(std::vector<std::string>&)> tee;
    std::vector<int> viat;
  };
  // Each damage turns the load into Vioin and leaves the record exactly as vanhaTilanne() made it;
  // for the garbage lines any fault code is accepted as long as one is recorded.
  const Vaurio vauriot[] = {
      {"empty", [](auto& r) { r.clear(); }, {fault::InputPastEnd}},
      {"cut in the tables", [](auto& r) { r.resize(300); }, {fault::InputPastEnd}},
      {"cut in the lists", [](auto& r) { r.resize(r.size() - 1); }, {fault::InputPastEnd}},
      {"letter for a number", [](auto& r) { r[3] = "heinäkuu"; }, {fault::TypeMismatch}},
      {"garbage", [](auto& r) { r.assign(600, "\x01\x02"); }, {}},
  };
  for (const Vaurio& v : vauriot) {
    std::vector<std::string> r = ehja;
    // With flag "0" no picture file is looked for, so a missing .kuv cannot add FileNotFound to
    // the expected codes.
    r[0] = "0";  // no picture to look for
    v.tee(r);
    inst.write("Data/tilanteet/Vika.sav", tavut(r));
    Pelitilanne t = vanhaTilanne();
    RecordingGuard g;
    EXPECT_EQ(lueTilanne("Vika", t, g), Luku::Vioin) << v.nimi;
    if (!v.viat.empty()) EXPECT_EQ(g.codes, v.viat) << v.nimi;
    EXPECT_FALSE(g.codes.empty()) << v.nimi;
    odotaSamatTallennetut(vanhaTilanne(), t);
  }
}

// The bank loan lives in its own file beside the save; the .sav keeps its
// layout (RoundTripKeepsEveryField counts its lines).
TEST(SavedGame, TheLoanIsKeptBesideTheSave) {
  TestInstallation inst;
  Pelitilanne t = taysiTilanne();
  t.Velka = 3000;
  RecordingGuard g;
  ASSERT_TRUE(kirjoitaTilanne(t, "Ura", g));
  // The loan file holds one number in the same print form as the save.
  EXPECT_EQ(inst.read("Data/tilanteet/Ura.lai"), " 3000 \r\n");
  Pelitilanne luettu = vanhaTilanne();
  ASSERT_EQ(lueTilanne("Ura", luettu, g), Luku::Ehja);
  EXPECT_EQ(luettu.Velka, 3000);

  t.Velka = 0;  // paid back and saved over: the old loan goes
  ASSERT_TRUE(kirjoitaTilanne(t, "Ura", g));
  ASSERT_EQ(lueTilanne("Ura", luettu, g), Luku::Ehja);
  EXPECT_EQ(luettu.Velka, 0);

  // A missing loan file is not a fault; the loan is set to 0 instead of keeping the 99 held
  // before.
  std::filesystem::remove(inst.dir / "Data/tilanteet/Ura.lai");  // a game saved before loans were kept
  luettu.Velka = 99;
  ASSERT_EQ(lueTilanne("Ura", luettu, g), Luku::Ehja);
  EXPECT_EQ(luettu.Velka, 0);
  EXPECT_TRUE(g.codes.empty());
}

TEST(SavedGame, ADamagedLoanFileIsReportedAndChangesNothing) {
  TestInstallation inst;
  RecordingGuard kirjoitus;
  kirjoitaTilanne(taysiTilanne(), "Ura", kirjoitus);
  // An empty file gives InputPastEnd, a word gives TypeMismatch, and -1, 6001 and both huge
  // exponents give Overflow, while 3000 loads; any of these makes the whole load Vioin, and the
  // loan and every other field stay as they were.
  const std::pair<const char*, int> vauriot[] = {
      {"", fault::InputPastEnd},       {"paljon\r\n", fault::TypeMismatch},
      {"-1\r\n", fault::Overflow},     {" 6001 \r\n", fault::Overflow},
      {"1E+300\r\n", fault::Overflow}, {"1E+999\r\n", fault::Overflow},
  };
  for (auto [sisalto, vika] : vauriot) {
    inst.write("Data/tilanteet/Ura.lai", sisalto);
    Pelitilanne t = vanhaTilanne();
    t.Velka = 99;
    RecordingGuard g;
    EXPECT_EQ(lueTilanne("Ura", t, g), Luku::Vioin) << sisalto;
    EXPECT_EQ(g.codes, std::vector<int>{vika}) << sisalto;
    EXPECT_EQ(t.Velka, 99);
    odotaSamatTallennetut(vanhaTilanne(), t);
  }
}

TEST(SavedGame, BadLinesKeepTheirFieldAndTheRestLoads) {
  TestInstallation inst;
  RecordingGuard g;
  kirjoitaTilanne(taysiTilanne(), "Ura", g);
  std::vector<std::string> r = rivit(inst, "Ura");
  // Each bad line records its fault in file order and keeps its field's old value, while every
  // later line still loads: wear, the last opponent cell and the lists come from the file.
  r[3] = "heinäkuu";    // Kuukausi
  // 99999999999 does not fit a 32-bit Long, so it counts as Overflow rather than TypeMismatch.
  r[4] = " 99999999999 ";  // Vuosi, too big for a Long
  r[22] = "kyllä";     // Varalla
  r[0] = "0";
  inst.write("Data/tilanteet/Vika.sav", tavut(r));

  Pelitilanne t = vanhaTilanne();
  EXPECT_FALSE(tilanneRiveista(r, t, g, inst.dir / "Data/tilanteet/Vika.kuv"));
  EXPECT_EQ(g.codes, (std::vector<int>{fault::TypeMismatch, fault::Overflow, fault::TypeMismatch}));
  EXPECT_EQ(t.Kuukausi, -1);
  EXPECT_EQ(t.Vuosi, -1);
  EXPECT_FALSE(t.Varalla);
  EXPECT_EQ(t.RenkHaj, 64);
  EXPECT_EQ(t.Kilpailijat[6][15][3], "615");
  EXPECT_EQ(t.TalliAutot, (std::vector<std::string>{"8123-1", "8123-2"}));
}

TEST(SavedGame, DecimalsWithCommaOrPointAndBooleansFromNumbers) {
  TestInstallation inst;
  RecordingGuard g;
  kirjoitaTilanne(taysiTilanne(), "Ura", g);
  std::vector<std::string> r = rivit(inst, "Ura");
  struct Tapaus {
    const char *raha, *ahto, *totuus;
    float odotettuRaha, odotettuAhto;
    bool odotettuTotuus;
  };
  // Money and boost accept a decimal comma or point, a missing leading zero and exponent forms; a
  // flag accepts "0" and "-1" as well as "False" and "True".
  const Tapaus tapaukset[] = {
      {" 1234,5 ", " ,7 ", "0", 1234.5f, 0.7f, false},
      {" 1234.5 ", " .7 ", "-1", 1234.5f, 0.7f, true},
      {"1,5E+07", "2", "True", 15000000.0f, 2.0f, true},
      {" 2.5e3 ", "0.25", "False", 2500.0f, 0.25f, false},
  };
  r[0] = "0";
  for (const Tapaus& c : tapaukset) {
    r[1] = c.raha;
    r[77] = c.ahto;
    r[59] = c.totuus;  // Tyostetty[0]
    // Worked: 27,5 lies halfway between 27 and 28, and 28 is the even one, so MootHaj reads 28.
    r[80] = " 27,5 ";  // a Long with a fraction rounds half to even
    inst.write("Data/tilanteet/Luvut.sav", tavut(r));
    Pelitilanne t;
    EXPECT_EQ(lueTilanne("Luvut", t, g), Luku::Ehja) << c.raha;
    EXPECT_EQ(t.Raha, c.odotettuRaha) << c.raha;
    EXPECT_EQ(t.Ahtopaine, c.odotettuAhto) << c.ahto;
    EXPECT_EQ(t.Tyostetty[0], c.odotettuTotuus) << c.totuus;
    EXPECT_EQ(t.MootHaj, 28);
  }
  EXPECT_TRUE(g.codes.empty());
}

TEST(SavedGame, LaterCarLinesWinOverTheFirstOnes) {
  TestInstallation inst;
  RecordingGuard g;
  kirjoitaTilanne(taysiTilanne(), "Ura", g);
  std::vector<std::string> r = rivit(inst, "Ura");
  r[15] = "Ensimmäinen nimi";  // line 16 AutoNimi
  r[20] = " 1 ";               // line 21 AutoHinta
  r[27] = "Toinen nimi";       // line 28
  r[25] = " 2 ";               // line 26
  inst.write("Data/tilanteet/Kahdet.sav", tavut(r));
  Pelitilanne t;
  // Name and price appear twice in the layout; the later lines are read after the first ones and
  // overwrite them.
  lueTilanne("Kahdet", t, g);
  EXPECT_EQ(t.AutoNimi, "Toinen nimi");
  EXPECT_EQ(t.AutoHinta, 2);
}

// A save as the original writer leaves it on a Finnish system: Windows-1252
// bytes, CR LF, numbers in the print form, "True"/"False".
TEST(SavedGame, ReadsAnOriginalStyleSaveByteByByte) {
  TestInstallation inst;
  // Flag "0" means no picture is loaded; the header runs to index 30, then 14 limits, 14 empty
  // part lines, 17 "False" flags and the eight values at 770.
  std::string s =
      "0\r\n 20000 \r\nJ\xE4rvinen\r\n 5 \r\n 1990 \r\nKev\xE4t\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
      " 50 \r\n 0 \r\n 0 \r\n 70 \r\n3 Divisioona\r\n\r\n\r\n\r\n 900 \r\n 0 \r\n 0 \r\n\r\n"
      "False\r\n 4712 \r\n\r\n 0 \r\n 0 \r\n\r\n 900 \r\n\r\n\r\n";
  for (int raja : {3, 3, 2, 5, 2, 1, 1, 1, 2, 4, 2, 3, 4, 1}) s += " " + std::to_string(raja) + " \r\n";
  for (int k = 0; k < 14; ++k) s += "\r\n";
  for (int i = 0; i < 17; ++i) s += "False\r\n";
  // Limiter 26, boost 0.7, fuel feed 0, ignition -3 and four wear values of 100 each.
  s += " 26 \r\n ,7 \r\n 0 \r\n-3 \r\n 100 \r\n 100 \r\n 100 \r\n 100 \r\n";
  // Written row, column, series like the writer, so series 6 row 15 gets "Kuljettaja 111", since
  // 6·16 + 15 = 111.
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 4; ++c)
      for (int sarja = 0; sarja < 7; ++sarja)
        s += (c == 0 ? "Kuljettaja " + std::to_string(sarja * 16 + r) : c == 1 ? "0" : c == 2 ? "" : "99") +
             "\r\n";
  // Count " 0 " means one item and "-1 " none; the sale-car entry takes two lines, name and price,
  // the price kept as the text "4000".
  s += " 0 \r\nPieni cooler\r\n-1 \r\n 0 \r\nVanha \xE4ij\xE4n auto\r\n4000\r\n-1 \r\n-1 \r\n";
  inst.write("Data/tilanteet/Alkup.sav", s);

  Pelitilanne t = vanhaTilanne();
  t.AutoKuva = testiKuva(2, 2);
  RecordingGuard g;
  EXPECT_EQ(lueTilanne("Alkup", t, g), Luku::Ehja);
  EXPECT_TRUE(g.codes.empty());
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 20000.0f);
  EXPECT_EQ(t.PelaajanNimi, "Järvinen");
  EXPECT_EQ(t.Vuodenaika, "Kevät");
  EXPECT_EQ(t.Divisioona, "3 Divisioona");
  EXPECT_EQ(t.TilanneNro, 4712);
  EXPECT_FLOAT_EQ(t.Ahtopaine, 0.7f);
  EXPECT_EQ(t.Sytytys, -3);
  EXPECT_EQ(t.OsaRaja[3], 5);
  EXPECT_EQ(t.Osa[0], "");
  EXPECT_EQ(t.Kilpailijat[6][15][0], "Kuljettaja 111");
  EXPECT_EQ(t.Kilpailijat[0][0][3], "99");
  EXPECT_EQ(t.Varaosat, std::vector<std::string>{"Pieni cooler"});
  EXPECT_TRUE(t.MyytavatOsat.empty());
  EXPECT_EQ(t.MyytavatAutot, (std::vector<NimiJaHinta>{{"Vanha äijän auto", "4000"}}));
  EXPECT_TRUE(t.Sponsorit.empty());
  EXPECT_TRUE(t.TalliAutot.empty());
}

TEST(SavedGame, PictureFlag) {
  TestInstallation inst;
  RecordingGuard g;
  kirjoitaTilanne(taysiTilanne(), "Ura", g);
  std::vector<std::string> r = rivit(inst, "Ura");
  Kuva vanha = testiKuva(2, 2);

  struct Tapaus {
    const char* lippu;
    bool kuvaTiedosto;
    int leveys;  // of AutoKuva after loading; 0 = empty
    std::vector<int> viat;
  };
  // "1" with a picture file loads it (width 6); "0" empties the picture even though a file exists;
  // any other flag text keeps the old 2-wide picture without a fault; "1" with no file keeps the
  // old picture and records FileNotFound.
  const Tapaus tapaukset[] = {
      {"1", true, 6, {}},
      {"0", true, 0, {}},
      {"x", true, 2, {}},
      {"1", false, 2, {fault::FileNotFound}},
  };
  for (const Tapaus& c : tapaukset) {
    r[0] = c.lippu;
    inst.write("Data/tilanteet/Kuva.sav", tavut(r));
    // Each case starts with no picture file and copies the one written for "Ura" only when the
    // case asks for it.
    std::filesystem::remove(inst.dir / "Data/tilanteet/Kuva.kuv");
    if (c.kuvaTiedosto)
      std::filesystem::copy_file(inst.dir / "Data/tilanteet/Ura.kuv", inst.dir / "Data/tilanteet/Kuva.kuv");
    Pelitilanne t;
    t.AutoKuva = vanha;
    RecordingGuard k;
    lueTilanne("Kuva", t, k);
    EXPECT_EQ(kuvanLeveys(t.AutoKuva), c.leveys) << c.lippu;
    EXPECT_EQ(k.codes, c.viat) << c.lippu;
  }
}

TEST(SavedGame, MissingSaveChangesNothing) {
  TestInstallation inst;
  Pelitilanne t = vanhaTilanne();
  RecordingGuard g;
  // A save that cannot be opened returns EiAvattu with PathNotFound and leaves the record, lists
  // included, untouched.
  EXPECT_EQ(lueTilanne("EiOle", t, g), Luku::EiAvattu);
  EXPECT_EQ(g.codes, std::vector<int>{fault::PathNotFound});
  EXPECT_EQ(t.Varaosat, std::vector<std::string>{"vanha"});
}

TEST(SavedGame, SaveNames) {
  TestInstallation inst;
  Pelitilanne ura;
  ura.Vuosi = 1990;
  Pelitilanne eiUraa;
  struct Tapaus {
    std::string nimi;
    const Pelitilanne* tila;
    TallennusEste este;
  };
  // Non-ASCII letters and underscores are allowed; a dot or a blank anywhere is refused,
  // separators, colons and control bytes such as DEL and ESC are forbidden, kMaxNameBytes bytes
  // still pass and 248 is too long.
  const Tapaus tapaukset[] = {
      {"AutoSave", &ura, TallennusEste::Ei},
      {"Ura_2", &ura, TallennusEste::Ei},
      {"Äijä", &ura, TallennusEste::Ei},
      {"", &ura, TallennusEste::NimiPuuttuu},
      {"Ura", &eiUraa, TallennusEste::EiUraa},
      {"Ura.sav", &ura, TallennusEste::PisteTaiVali},
      {"Ura ", &ura, TallennusEste::PisteTaiVali},
      {"..", &ura, TallennusEste::PisteTaiVali},
      {"a/b", &ura, TallennusEste::KiellettyMerkki},
      {"a\\b", &ura, TallennusEste::KiellettyMerkki},
      {"c:x", &ura, TallennusEste::KiellettyMerkki},
      {"Ura\x7F", &ura, TallennusEste::KiellettyMerkki},
      {"Ura\x1B", &ura, TallennusEste::KiellettyMerkki},
      {std::string(files::kMaxNameBytes, 'u'), &ura, TallennusEste::Ei},
      {std::string(248, 'u'), &ura, TallennusEste::LiianPitka},
  };
  for (const Tapaus& c : tapaukset) EXPECT_EQ(tallennusEste(*c.tila, c.nimi), c.este) << c.nimi;
  EXPECT_STREQ(esteenViesti(TallennusEste::PisteTaiVali),
               "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!");
  EXPECT_EQ(ylikirjoitusKysymys("AutoSave"),
            "Sinulla on jo AutoSave niminen tilanne, tallennetaanko sen yli?");

  // A name that would leave the folder is never written, whoever asks.
  RecordingGuard g;
  // The writer checks the name itself, so a path leaving the folder fails with BadFileName even
  // without tallennusEste.
  EXPECT_FALSE(kirjoitaTilanne(ura, "../../x", g));
  EXPECT_EQ(g.codes, std::vector<int>{fault::BadFileName});
}

TEST(SavedGame, ListOfSavedGames) {
  TestInstallation inst;
  // A missing save folder gives an empty list, not a fault.
  EXPECT_TRUE(tallennukset().empty());  // no folder yet
  RecordingGuard g;
  Pelitilanne t;
  t.Vuosi = 1990;
  kirjoitaTilanne(t, "Beta", g);
  kirjoitaTilanne(t, "alfa", g);
  inst.write("Data/tilanteet/muu.kuv", "");
  // Names are sorted without regard to case, so "alfa" comes before "Beta", and a lone .kuv file
  // is not a save.
  EXPECT_EQ(tallennukset(), (std::vector<std::string>{"alfa", "Beta"}));
  EXPECT_TRUE(tallennusOlemassa("BETA"));
  EXPECT_FALSE(tallennusOlemassa("muu"));
}

TEST(SavedGame, Preview) {
  TestInstallation inst;
  RecordingGuard g;
  Pelitilanne t = taysiTilanne();
  kirjoitaTilanne(t, "Ura", g);
  Esikatselu e = lueEsikatselu("Ura", g);
  ASSERT_TRUE(e.kuva.has_value());
  EXPECT_EQ(kuvanLeveys(*e.kuva), 6);
  // Each preview row pairs a label with the value in its saved print form, money keeping its
  // decimal comma.
  EXPECT_EQ(esikatseluRivit(e),
            (std::vector<std::string>{"Rahatilanne  123456,5 ", "Nimi Äijä Öhman", "Divisioonassa Scandi",
                                      "vuosi  1993 ", "Sponsorimaksu  1500 ", "Käyttöauto : ",
                                      "Testivaunu 2.5", "Käyttöauton hp  312 ",
                                      "Autoja yhteensä  4 "}));
  EXPECT_TRUE(g.codes.empty());

  // Flag "0", money and the player's name only: the picture is present but empty, the name loads,
  // the series stays empty and one InputPastEnd is recorded.
  inst.write("Data/tilanteet/Lyhyt.sav", "0\r\n 5 \r\nNimi\r\n");
  e = lueEsikatselu("Lyhyt", g);
  EXPECT_TRUE(e.kuva.has_value() && e.kuva->empty());
  EXPECT_EQ(e.pelaaja, "Nimi");
  EXPECT_EQ(e.sarja, "");
  EXPECT_EQ(g.codes, std::vector<int>{fault::InputPastEnd});
}

TEST(SavedGame, CareerNumber) {
  TestInstallation inst;
  Rnd r(3);
  RecordingGuard g;

  inst.write("Data/TilanneNro.dat", " 41 \r\n");
  // The file holds the last number handed out; reading gives the next one, 41 → 42, and puuttui
  // stays false.
  EXPECT_EQ(lueTilanneNro(r, g).nro, 42);
  EXPECT_FALSE(lueTilanneNro(r, g).puuttui);

  kirjoitaTilanneNro(42);
  EXPECT_EQ(inst.read("Data/TilanneNro.dat"), " 42 \r\n");

  // Empty, not a number, missing: the player is told, and a drawn number stands in.
  struct Tapaus {
    const char* sisalto;  // nullptr: no file
    std::vector<int> viat;
  };
  // An empty file or a blank line records no fault, yet like a word or a missing file it sets
  // puuttui and returns a drawn number from 1 to 10000.
  const Tapaus tapaukset[] = {{"", {}}, {"\r\n", {}}, {"kolme\r\n", {fault::TypeMismatch}},
                              {nullptr, {fault::FileNotFound}}};
  for (const Tapaus& c : tapaukset) {
    std::filesystem::remove(inst.dir / "Data/TilanneNro.dat");
    if (c.sisalto) inst.write("Data/TilanneNro.dat", c.sisalto);
    RecordingGuard k;
    const TilanneNroLuku luku = lueTilanneNro(r, k);
    EXPECT_GE(luku.nro, 1);
    EXPECT_LE(luku.nro, 10000);
    EXPECT_EQ(k.codes, c.viat);
    EXPECT_TRUE(luku.puuttui);
  }
}

}  // namespace
