/*
 * Changes a season on the career record. Drivers trade places between adjacent series, the
 * player's outcome decides the record's division, and a news story for that outcome is drawn with
 * the player's name put in. After that every points cell is reset, the race count returns to 0,
 * the month to 5, and the year advances. `KaudenVaihto` runs `vaihdaKausi` and then saves the
 * record through the guard. The story tables are chosen by outcome in `jutut`.
 */
#include "career/season/KaudenVaihto.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/Rnd.h"

namespace {

// The stories with "{N}" where the player's name goes.
constexpr std::array<const char*, 3> pysyiJutut{
    "{N} pysyi divisioonassan. Kauden tapahtumiin saavutus oli ihan kohtalainen. {N} kuitenkin on lupaava kuljettaja ja ensikaudella nouseminen ylempään divisioonaan ei ole mikään mahdottomuus.",
    "Yksi divisioonassa pysyvä kilpailija oli {N}. {N} kausi meni ihan hyvin, mutta pistevoittoon se ei ihan riittänyt. Ei olisi mikään yllätys jos {N} löytyisi ensikauden nousijoista.",
    "{N} ajoi hyvän kauden, mutta pysytteli kuitenkin parhaiden kuljettajien pisteiden alapuolella. Tältä lupaavalta kuljettajalta odotetaan kuitenkin ensikaudelle suuria, joten saa nähdä pystyykö {N} voittoon.",
};
constexpr std::array<const char*, 4> alasJutut{
    "{N} on juuri varmistanut tipahtamisen divisioonasta. {N} tuotti kannattajilleen suuren pettymyksen joutumalla pisteissä viimeiseksi. Surkeaa kautta ajanut {N} joutuu ensikaudella panostaan todella voittaakseen.",
    "Uusin divisioonasta tippuja on {N}. {N} tuli pisteissä viimeiseksi ja varmisti näin itselleen paikan alemmassa divisioonassa, mikä on todella harmillista. Lehti kuitenkin toivottaa parempaa onnea ensi kaudelle.",
    "Surkeaa {N}! kertoivat kuljettajan fanit. Pettyneet kannattajat menettivät toivonsa, kun {N} varmisti itselleen murskatappion. Syitä huonolle kaudelle voi vaan arvailla. Ensikaudella {N} saa tehdä todella töitä.",
    "Pettyneet kannattajat katsoivat kuinka {N} ajoi vielä viimeisen kilpailunsa divisioonassaan. Ensikaudella {N} tipahtaa alempaan sarjaan ja joutuu todella lujille noustakseen taas takaisin ylempään sarjaan.",
};
constexpr std::array<const char*, 4> ylosJutut{
    "{N} on juuri voittanut sarjansa! {N} nousee täten ylempään sarjaan ja saa vastaansa kovempitasoisia kilpailijoita. Kuinka käy, se nähdään ensikauden jännittävissä kilpailuissa. Onnittelut lehden puolesta {N}",
    "Uusin varmistunut sarjavoittaja on {N}. Mahtavan kauden ajanut {N} ei pettänyt fanejensa luottamusta, vaan piti pintansa aina viimeiseen kilpailuun saakka. Mahtava suoritus {N} kertoivat useat kannatajat.",
    "Nyt se on varmistunut, omanimittäin uusin divisioona voittaja. {N} ajoi mahtavasti pistevoittoon sarjassaan ja nousee täten ylempään ajamaan ylempään luokkaan. Ensikaudesta tulee jännitysnäytelmä, jota lehtemme varmasti seuraa.",
    "{N} ajoi divisioonan pistevoittoon! Kovasti töitä tehnyt {N} teki sen ja voitti pisteillään sarjan. Tämä oli ansaittu voitto kertoo suurin osa yleisöstä. Ensikaudella jännitämme miten {N} pärjää ylemmässä luokassa.",
};
constexpr std::array<const char*, 2> maailmanmestariJutut{
    "{N} on juuri voittanut pelvantoajojen maailmanmestaruuden. {N} ajoi kaikkia maailman huippu kilpailijoita vastaan ja keräsi pisteet kotiinsa. Kaikki ratkesi viimeisessä osakilpailussa ja jännitys säilyi loppuun asti. Onnittelut lehdistön puolesta.",
    "Uusin pelvantoajojen maailmanmestari on {N} voittamalla maineekkaan MaailmanMestaruus eli MM sarjan. {N} ajoi monien työtuntejen jälkeen ansaitusti kauden voittoon. Lehdistön puolesta lämpimät onnittelut.",
};
constexpr std::array<const char*, 2> viimeinenJutut{
    "{N} on juuri hävinnyt 3 divisioonan tulemalla pisteissä viimeiseksi. Johtuuko kyseinen konerikoista, taitojen puutteesta vai huonoista lähdöistä? Sitä on turha lähteä spekuloimaan. Ehkä seuraava kausi tuo enemmän onnea.",
    "Uusin pelvantoajojen surkeimman tittelin omaava on {N} häviämällä 3 divisioonan! {N} ajoi surkeasti koko kauden ja kärsi murskatappion pisteissä. Lehden puolesta kuitenkin parempaa onnea ensikaudella.",
};

// Pysyi falls out of the switch to the stay stories, and so does any value not listed.
std::span<const char* const> jutut(KaudenTulos tulos) {
  switch (tulos) {
    case KaudenTulos::Ylos: return ylosJutut;
    case KaudenTulos::Alas: return alasJutut;
    case KaudenTulos::Maailmanmestari: return maailmanmestariJutut;
    case KaudenTulos::Viimeinen: return viimeinenJutut;
    case KaudenTulos::Pysyi: break;
  }
  return pysyiJutut;
}

// Replaces every "{N}". When no placeholder is left, find gives npos and substr(i, npos - i)
// appends the rest of the text. For example, "{N} ajoi" with "Matti" gives "Matti ajoi".
std::string nimella(std::string_view pohja, const std::string& nimi) {
  constexpr std::string_view paikka = "{N}";
  std::string teksti;
  for (std::size_t i = 0;;) {
    std::size_t p = pohja.find(paikka, i);
    teksti.append(pohja.substr(i, p - i));
    if (p == std::string_view::npos) return teksti;
    teksti += nimi;
    i = p + paikka.size();
  }
}

// The player is recognised by comparing the name column with the record's player name.
bool onPelaaja(const KuljettajaRivi& rivi, const Pelitilanne& t) {
  return rivi[sarake::Nimi] == t.PelaajanNimi;
}

// The last of each series changes places with the first of the one below,
// from the top down, so a driver who came down is already in row 0 when the
// lower series gives up its own last.
KaudenTulos vaihdaKuljettajat(Pelitilanne& t) {
  KaudenTulos tulos = KaudenTulos::Pysyi;
  for (int ylempi = 0; ylempi + 1 < SarjojenMaara; ++ylempi) {
    KuljettajaRivi& alin = t.Kilpailijat[ylempi][SarjanKuljettajat - 1];
    KuljettajaRivi& ylin = t.Kilpailijat[ylempi + 1][0];
    // Both checks run before the swap, so they see the rows as they were at season's end.
    if (onPelaaja(alin, t)) tulos = KaudenTulos::Alas;
    if (onPelaaja(ylin, t)) tulos = KaudenTulos::Ylos;
    std::swap(alin, ylin);
  }
  if (tulos != KaudenTulos::Pysyi) return tulos;
  // Row 0 of the first series and the last row of the last series are never swapped, so these
  // checks see where the season ended. They apply only when the player did not move.
  if (onPelaaja(t.Kilpailijat.front()[0], t)) return KaudenTulos::Maailmanmestari;
  if (onPelaaja(t.Kilpailijat.back()[SarjanKuljettajat - 1], t)) return KaudenTulos::Viimeinen;
  return tulos;
}

// A series the record does not know stays as it is; a move past the top or
// the bottom stops there.
void siirraDivisioona(Pelitilanne& t, KaudenTulos tulos) {
  // A negative result means the name is not in `sarjat`. Index 0 is the top series, so a move down
  // increases the index.
  int sarja = sarjaNimella(t.Divisioona);
  if (sarja < 0) return;
  if (tulos == KaudenTulos::Alas) ++sarja;
  if (tulos == KaudenTulos::Ylos) --sarja;
  t.Divisioona = sarjat[std::clamp(sarja, 0, SarjojenMaara - 1)].nimi;
}

void aloitaKausi(Pelitilanne& t) {
  for (SarjaTaulukko& sarja : t.Kilpailijat)
    for (KuljettajaRivi& rivi : sarja) rivi[sarake::Pisteet] = "0";
  t.KaudenKisat = 0;
  // Each new season starts at month 5 with no races run.
  t.Kuukausi = 5;
  t.Vuosi += 1;
}

}  // namespace

int juttujenMaara(KaudenTulos tulos) { return static_cast<int>(jutut(tulos).size()); }

std::string kaudenJuttu(KaudenTulos tulos, int k, const std::string& nimi) {
  auto j = jutut(tulos);
  // k counts from 1; a value below 1 gives the first story and a value past the end gives the
  // last. For example, k = 5 on the four Alas stories gives the fourth.
  return nimella(j[std::clamp<std::size_t>(k, 1, j.size()) - 1], nimi);
}

KaudenVaihdonTulos vaihdaKausi(Pelitilanne& t, Rnd& r) {
  KaudenVaihdonTulos v;
  v.tulos = vaihdaKuljettajat(t);
  siirraDivisioona(t, v.tulos);
  // The story is drawn after the swaps, because the outcome decides which table it comes from.
  v.juttu = kaudenJuttu(v.tulos, r.draw(juttujenMaara(v.tulos), 1), t.PelaajanNimi);
  aloitaKausi(t);
  return v;
}

KaudenVaihdonTulos KaudenVaihto(Pelitilanne& t, Rnd& r, Guard& g) {
  KaudenVaihdonTulos v = vaihdaKausi(t, r);
  // Saving comes after the whole change, and the outcome is returned as `vaihdaKausi` built it.
  Tiedostoon(t, g);
  return v;
}
