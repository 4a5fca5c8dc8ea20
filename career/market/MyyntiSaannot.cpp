/*
 * The sales paper's rules: drawing its car and part advertisements, the checks and state changes
 * of buying one, and the market round run after a race. `markkinaKierros` draws the advertisements
 * and then, by chance, sells one of the player's parts or cars. It makes one sponsor draw last.
 * Each of these steps runs in its own guard step. Prices are kept as text, and `hintaArvona` turns
 * one into a number, with an unreadable price counting as 0 wherever a value is needed. The
 * advertisements are the `Mainokset` passed in. The player's money, items on sale, garage list and
 * car state live in `Pelitilanne`.
 */
#include "career/market/MyyntiSaannot.h"

#include <filesystem>

#include "career/market/Sponsoritarjous.h"
#include "common/CarFiles.h"
#include "common/Catalogues.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "common/Rnd.h"
#include "platform/Fault.h"
#include "platform/files.h"

namespace {

// A part category as an index into `OsaRaja` and the catalogues, with the word the advertisement
// prints after the part's name.
struct Osalaji {
  int luokka;
  const char* sana;
};
// The categories a part advertisement can offer, in the order of their draw.
constexpr Osalaji osalajit[] = {{luokka::Moottori, "moottori"},     {luokka::Nokka, "nokka-akseli"},
                                {luokka::Kaasutin, "kaasutin"},     {luokka::Kansi, "kansi"},
                                {luokka::Vaihteisto, "vaihdelaatikko"}, {luokka::Turbo, "turboahdin"},
                                {luokka::Cooler, "välilauhdutin"}};

std::string autoTeksti(int k, const std::string& a, const std::string& hinta, const std::string& kk,
                       const std::string& vuosi) {
  const std::string katsastettu = kk + "/" + vuosi;
  // `k` comes from `draw(13, 1)`, which gives 1..13, so the default wording covers 13.
  switch (k) {
    case 1: return "Todella hyväkuntoinen " + a + " todella halvalla. Kone hyvässä kunnossa. Hinta vain " + hinta;
    case 2: return a + " myytävänä, lähes uuden veroinen. Katsastettu " + katsastettu + ". Todella hyvä. Hinta " + hinta;
    case 3: return "Osta halpa " + a + " vähän ajettu. Syö vähän öljyä. Hieman laittoa. Hinta " + hinta;
    case 4: return "Myytävänä todella hieno " + a + ". Alkuperäinen yksilö. Kone vähän nakuttaa. Hinta " + hinta;
    case 5: return "Myynnissä " + a + ". Verot ok, katsastettu " + katsastettu + ". Käy kuin vanha kello. Hinta " + hinta;
    case 6: return a + " myynnissä. Rallipenkit ja alumiini pölykapselit mukaan. Kuin uusi. Hinta " + hinta;
    case 7: return a + " myytävänä. Hieman helmat ruosteessa. Perä pitää ääntä. Muuten hyvä. Hinta " + hinta;
    case 8: return "Myytävänä todella hyväkuntoinen " + a + ". Ei mitään vikaa. Hinta " + hinta;
    case 9: return "Myydään " + a + ". Hyvät ruosteettomat pellit. Kone pitää outoja sivuääniä. Hinta " + hinta;
    case 10: return "Myydään " + a + " halvalla. Ei isompia vikoja. Pidetty hyvää huolta. Hinta " + hinta;
    case 11: return a + ". Nakuttaa, syö öljyä, ei pysy käynnissä. Peltoautoksi tai suoraan liikenteeseen. Hinta " + hinta;
    case 12: return "Myydään eniten tarjoavalle " + a + " kauppa-autoksi. Polttaa kumea. Hinta " + hinta;
    default: return "Myytävänä " + a + ". Kansi nakuttaa, muuten hyvä peli. Hinta " + hinta;
  }
}

std::string osaTeksti(int k, const OsaMainos& m) {
  switch (k) {
    case 1: return "Myydään " + m.osa + " " + m.laji + ". Hinta " + m.hinta;
    case 2: return "Myytävänä " + m.osa + " " + m.laji + ". Hintaan " + m.hinta;
    default: return m.osa + " " + m.laji + " myytävänä. Hintaan " + m.hinta;
  }
}

// The dealer's price of a car: line 2 of its description.
long long jalleenmyyjanHinta(const std::string& a) {
  // A rethrowing guard makes a missing or broken description throw its fault out of `ArvoAutot`,
  // so the caller's guard step receives it.
  Guard heittava = Guard::rethrowing();
  printform::Reader rivit(files::resolve(autonTiedotPolku(a)), heittava);
  rivit.skip();
  long long hinta = 0;
  rivit.whole(hinta);
  return hinta;
}

// A price text from a list of items on sale; empty or not a number is none.
std::optional<double> hintaArvona(const std::string& hinta) {
  try {
    // A text that is not a number throws a `Fault`, which becomes "none" here. Callers use
    // `value_or(0)`.
    return printform::toNumber(hinta);
  } catch (const Fault&) {
    return std::nullopt;
  }
}

template <class Lista>
std::size_t arvoKohta(const Lista& lista, Rnd& r) {
  // Returns an index from 0 to size − 1. Each caller makes sure the list is not empty first.
  return static_cast<std::size_t>(r.draw(static_cast<int>(lista.size())));
}

void myyOsa(Pelitilanne& t, Markkinakierros& k, Rnd& r) {
  const std::size_t i = arvoKohta(t.MyytavatOsat, r);
  const NimiJaHinta osa = t.MyytavatOsat[i];
  const std::string rivit[] = {"Myynnissä oleva osa " + osa.nimi + " ostettiin. Tienasit " + osa.hinta,
                               "Sinulta ostettiin " + osa.nimi + " hintaan : " + osa.hinta,
                               osa.nimi + " on myyty juuri hintaan : " + osa.hinta};
  // The history wording is one of three, picked by `draw(3)`.
  k.historia.push_back(rivit[r.draw(3)]);
  const std::optional<double> hinta = hintaArvona(osa.hinta);
  // An unreadable price still sells the part, but it adds 0 to the money and a message box reports
  // the loss.
  if (!hinta) k.viestit.push_back("Tallennuksessa vika, osan hinta ei tallentunut!");
  t.Raha += static_cast<float>(hinta.value_or(0));
  t.MyytavatOsat.erase(t.MyytavatOsat.begin() + static_cast<std::ptrdiff_t>(i));
  k.tapahtui = true;
}

void poistaTallista(Pelitilanne& t, const std::string& merkinta) {
  // The entry leaves the garage list even when its files are not removed.
  std::erase(t.TalliAutot, merkinta);
  if (!files::isSafeName(merkinta)) return;
  for (const char* paate : {".dat", ".kuv"}) {
    std::error_code virhe;
    // The `error_code` overload means a file that is already gone does not throw.
    std::filesystem::remove(files::resolve("Data\\talli\\" + merkinta + paate), virhe);
  }
}

void myyAuto(Pelitilanne& t, Markkinakierros& k, Rnd& r) {
  const std::size_t i = arvoKohta(t.MyytavatAutot, r);
  const NimiJaHinta myytava = t.MyytavatAutot[i];
  const std::string nimi = autonNimiMerkinnasta(myytava.nimi);
  const std::string rivit[] = {"Sinulta ostettiin " + nimi + " hintaan : " + myytava.hinta,
                               nimi + " ostettiin. Tienasit juuri : " + myytava.hinta,
                               "Myynnissä oleva " + nimi + " on myyty hintaan : " + myytava.hinta};
  k.historia.push_back(rivit[r.draw(3)]);
  t.Raha += static_cast<float>(hintaArvona(myytava.hinta).value_or(0));
  t.MyytavatAutot.erase(t.MyytavatAutot.begin() + static_cast<std::ptrdiff_t>(i));
  // Its garage entry and its `.dat` and `.kuv` files go with the sale.
  poistaTallista(t, myytava.nimi);
  k.tapahtui = true;
}

}  // namespace

const std::array<const char*, 8> lehdenNimet = {
    "Vaalean Keltainen Pörssi", "Keltaisen Kaltainen Pörssi", "Haalean Keltainen Pörssi",
    "Tumman Keltainen Pörssi",  "Kultainen Pörssi",           "Kellertävä Pörssi",
    "Lähes Keltainen Pörssi",   "Kelpoinen Pörssi"};

const std::array<const char*, 9> mainoslauseet = {
    "Osta Michelin renkaat",      "Vaihda nyt Nokialaiset",       "Voitelun tarjoaa MotorUp",
    "Mobil1 Voitelun ykkönen",    "St1, halvempaa bensiiniä",     "John Deere - traktorit",
    "Osta Mufflex pakoputki",     "Momo, rallirattejen kuningas", "Sparco, viritysosat"};

void ArvoAutot(Mainokset& m, const Pelitilanne& t, const std::vector<std::string>& autot, Rnd& r) {
  if (autot.empty()) throw Fault(fault::InvalidProperty, "Autot");
  for (AutoMainos& mainos : m.autot) {
    const std::string a = autot[arvoKohta(autot, r)];
    // The price is the dealer's price − 600 + 0..999. For a dealer's price of 5000 that gives
    // 4400..5399.
    const long long hinta = jalleenmyyjanHinta(a) + r.draw(1000) - 600;
    const int k = r.draw(13, 1);
    mainos = {a, autoTeksti(k, a, std::to_string(hinta), std::to_string(t.Kuukausi), std::to_string(t.Vuosi)),
              std::to_string(hinta)};
  }
}

void ArvoOsat(Mainokset& m, const Pelitilanne& t, Rnd& r, Guard& g) {
  // Carries the last offered part across iterations. It stays empty until a part is found, so a
  // leading advertisement without one has no part, and `ostaOsa` refuses to sell it.
  OsaMainos edellinen;
  for (OsaMainos& mainos : m.osat) {
    const Osalaji& laji = osalajit[r.draw(7)];
    const int raja = t.OsaRaja[static_cast<std::size_t>(laji.luokka)];
    std::vector<std::string> osat;
    // The catalogue is read only with a car in use whose limit for this category is above 0. The
    // limit bounds how many lines are read.
    if (t.autoKaytossa() && raja > 0) osat = lueLuettelo(laji.luokka, raja, g);
    // Without a part to offer the advertisement repeats the one before it,
    // and its rank of -1 always prices it below 50.
    int p = -1;
    if (!osat.empty()) {
      p = static_cast<int>(arvoKohta(osat, r));
      edellinen.osa = osat[static_cast<std::size_t>(p)];
      edellinen.laji = laji.sana;
    }
    // A part costs about what the shop asks for its line, 500 x (rank + 1),
    // so that the garage's offer of 400 x (rank + 1) never pays more than
    // the paper asked: buying here to sell again makes no money.
    const long long vaihtelu = r.draw(300) - 100;
    // With p ≥ 0 the lowest price is 500 − 100 = 400, so the fallback below only applies when no
    // part was drawn. For example, p = 2 costs 1400..1699.
    long long hinta = p < 0 ? 0 : 500LL * (p + 1) + vaihtelu;
    // `draw(40, 10)` gives 10..49.
    if (hinta < 50) hinta = r.draw(40, 10);
    mainos.osa = edellinen.osa;
    mainos.laji = edellinen.laji;
    mainos.hinta = std::to_string(hinta);
    mainos.teksti = osaTeksti(r.draw(3, 1), mainos);
  }
}

std::optional<std::string> autonOstonEste(const Pelitilanne& t, const AutoMainos& m) {
  // Having a car in use is checked first. An unreadable price counts as 0, so it never blocks the
  // purchase.
  if (t.autoKaytossa()) return "Sinulla on jo auto käytössä, aja se ensin talliin.";
  if (hintaArvona(m.hinta).value_or(0) > t.Raha) return "Ei sinulla ole varaa kyseiseen autoon.";
  return std::nullopt;
}

OsanOsto ostaOsa(Pelitilanne& t, OsaMainos& m) {
  if (m.osa.empty()) return {false, "Ilmoituksessa ei ole myytävää osaa."};
  const double hinta = hintaArvona(m.hinta).value_or(0);
  // Exactly enough money is enough.
  if (t.Raha < hinta) return {false, "Sinulla ei ole tarpeeksi rahaa."};
  t.Varaosat.push_back(m.osa);
  t.Raha -= static_cast<float>(hinta);
  m = {};  // sold: one advertisement, one part
  return {true, "Ostit kyseisen osan"};
}

KaytettyAuto lueKaytettyAuto(std::string_view nimi) {
  std::optional<Fault> vika;
  Guard g([&](const Fault& f) {
    // Only the first fault is kept. The description read may go on past it, but the fault is
    // thrown before the picture is read.
    if (!vika) vika = f;
  });
  KaytettyAuto a;
  a.tiedot = lueAutoTiedot(nimi, g);
  if (vika) throw *vika;
  a.kuva = lueKuva(autonKuvaPolku(nimi));
  return a;
}

void AutoMyynti(Pelitilanne& t, AutoMainos& m, const KaytettyAuto& a, Rnd& r) {
  otaAutoKayttoon(t, m.auto_, a.tiedot, a.kuva, r);
  // The car is taken into use before the price is charged.
  t.Raha -= static_cast<float>(hintaArvona(m.hinta).value_or(0));
  t.Rajoitin = 34 + 2 * r.draw(4);  // 34..40, even: the codes the panel knows
  t.Sytytys = r.draw(10) - 5;
  // Each of the four conditions is drawn separately with `draw(90, 10)`, giving 10..99.
  for (int* kunto : {&t.MootHaj, &t.VaihtHaj, &t.TurbHaj, &t.RenkHaj}) *kunto = r.draw(90, 10);
  m = {};  // sold
}

std::string autonNimiMerkinnasta(std::string_view merkinta) {
  // Without a blank, `find` gives `npos` and the whole entry is returned. For example, "abc 2"
  // gives "abc".
  return std::string(merkinta.substr(0, merkinta.find(' ')));
}

std::vector<std::string> omatOsatMyynnissa(const Pelitilanne& t) {
  std::vector<std::string> rivit;
  for (const NimiJaHinta& osa : t.MyytavatOsat) rivit.push_back(osa.nimi + " Hinta : " + osa.hinta);
  return rivit;
}

std::vector<std::string> omatAutotMyynnissa(const Pelitilanne& t) {
  std::vector<std::string> rivit;
  for (const NimiJaHinta& a : t.MyytavatAutot) rivit.push_back(autonNimiMerkinnasta(a.nimi) + " Hinta : " + a.hinta);
  return rivit;
}

Markkinakierros markkinaKierros(Pelitilanne& t, Mainokset& m, Rnd& r, Guard& g) {
  Markkinakierros k;
  // Each step has its own guard step, so a missing car file or catalogue skips only that step and
  // the round goes on.
  g.step([&] { ArvoAutot(m, t, autoLista(), r); });
  g.step([&] { ArvoOsat(m, t, r, g); });
  if (t.autoKaytossa()) g.step([&] { ArvoOsat(m, t, r, g); });
  g.step([&] {
    // The draw is made before the emptiness test, so it is consumed even when nothing is on sale.
    // This keeps the order of the random draws the same.
    if (r.draw(2, 1) == 1 && !t.MyytavatOsat.empty()) myyOsa(t, k, r);
  });
  g.step([&] {
    if (r.draw(3, 1) == 1 && !t.MyytavatAutot.empty()) myyAuto(t, k, r);
  });
  g.step([&] {
    if (std::optional<std::string> rivi = arvoSponsoritarjous(t, r)) {
      k.historia.push_back(*rivi);
      k.tapahtui = true;
    }
  });
  return k;
}
