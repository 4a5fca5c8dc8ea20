/*
 * Draws the newspaper page that surrounds the season's front-page story. `yksi` picks one entry of
 * a fixed table with a single draw, `kolikko` draws 1 or 2, and `sivu20` draws a page number as
 * text. `juttu` maps a story number to a picture name and a text. Some texts have their own draws,
 * and every `return` expression holds at most one draw, so the order of draws is fixed: picture
 * first, then the text. `lehdenArvonta` draws the parts in the order the header lists and adds the
 * picture folder to both picture names.
 */
#include "career/season/LehtiArvonta.h"

#include <array>

#include "common/Rnd.h"

namespace {

// Prefixed to every picture name, so for example "sää.jpg" becomes `Kansio + "sää.jpg"`.
const std::string Kansio = "kuvat\\lehti\\";

template <std::size_t N>
const char* yksi(const std::array<const char*, N>& vaihtoehdot, Rnd& r) {
  // The draw over N indexes the table directly, so the table's size alone decides how many choices
  // there are.
  return vaihtoehdot[r.draw(static_cast<int>(N))];
}

int kolikko(Rnd& r) { return r.draw(2, 1); }
std::string sivu20(Rnd& r) { return std::to_string(r.draw(20, 1)); }

// Each table's size is its template argument, so adding an entry means raising the count as well.
constexpr std::array<const char*, 4> otsikot{"Pelvantoautoilun Maailma", "Drag Race Magazine", "Pelvanto Lehti", "Hot Rod Magazine"};
constexpr std::array<const char*, 7> mainokset{"Keltainen pörssi tarjoaa Suomen parhaat vaihtoautot", "Osta uuden Nokia:n kesärenkaat. Erikois tarjous!", "Uudet putkistot autoosi. Osta Simons putkistosarja", "Tilaa nyt TM Tekniikan Maailma, huipputarjous puoleen hintaan.",
                                               "Hienoimmat tuning autot tarjoaa GTI Magazine, tilaa nyt!", "Osta nyt uudet öljyt autoosi. Osta ykköstä, Mobil 1:stä.", "Parhaan voitelun autoosi antaa MotorUp"};
constexpr std::array<const char*, 4> radanKaupungit{"Vaasassa", "Turussa", "Helsingissä", "Oulussa"};
constexpr std::array<const char*, 3> kisat{"Rata autoilun SM cup", "Pelvantoajojen cup", "Asfalttikunkku"};
constexpr std::array<const char*, 2> tapahtumat{"american car show", "hifi messut"};
constexpr std::array<const char*, 5> tapahtumaKaupungit{"Vaasassa", "Helsingissä", "Turussa", "Oulussa", "Tampereella"};
constexpr std::array<const char*, 6> valmistajat{"Mercedes Benz", "BMW", "Peugeot", "GM", "Opel", "Nissan"};

// The two notices of our own, in the paper's manner.
constexpr const char* Klassikot =
    "Vanhat kilpurit eivät unohdu. Vaikka uusia autoja ja sarjoja tulee joka vuosi, moni "
    "harrastaja ajaa yhä samalla autolla, jolla aloitti uransa. Klassikkoautojen kokoontumisajot "
    "keräsivät taas runsaasti osallistujia ympäri maata. Kokoontumisajoista lisää sivulla A 12.";
constexpr const char* Airbrush =
    "Lupaava nuori airbrush-maalari esittäytyy. Kuvassa on hänen pantteriaiheinen työnsä, joka "
    "herätti ihastusta viime viikonlopun autonäyttelyssä. Maalari kertoo tekevänsä töitä "
    "tilauksesta niin konepeltiin kuin tallin seinään. Lisää maalauksia sivulla B 3.";

struct Juttu {
  std::string kuva;
  std::string teksti;
};

// Numbers 1 to 15 each choose a story; 16, and any other number, falls to the default story.
Juttu juttu(int k, Rnd& r) {
  switch (k) {
    // One coin toss chooses between two weather texts that share the same picture.
    case 1: return {"sää.jpg", kolikko(r) == 1 ? "Ensiviikon säätiedote. Alkuviikosta on koilisrannikon tuntumassa hieman tuulista, joka voimistuu tiistain ja keskiviikon välisenä yönä. Aamuisin hieman tuulista, mutta aurinkoista. Yön alin lämpötila on 10...20 asteen tuntumilla. Loppuviikosta luvassa ehkä sadekuuroja ja ukkosta. Päivän lämpötilat 20...30 asteen tuntumilla." : "Tämän päivän sää. Aamulla puolipilvistä maan pohjoisosissa. Etelässä pilvistä ja paikoittain sadekuuroja. Iltäpäivällä voimistuvaa tuulta koko maahan. Aamun lämpötilat +15...20 astetta. Illan sää aurinkoista tai puolipilvistä. Lämpötila +10...+25 astetta koko maassa. Huomisen sää pysyttelee lähes samana kuin tämän päivän sää."};
    case 2: return {"korjaamo.jpg", kolikko(r) == 1 ? "Katsastusasemista:            Viime aikoina on ollut paljon julkisuudessa juttuja katsastusasemien toimista. Niiden helposti läpäistävistä katsastuksista, sekä liian ankarista katsastuksista. Pääpainotteisesti asiakkaat ovat tyytyväisiä katsastukseen, varsinkin yksityisillä konttoreilla. Aiheesta lisää sivulla A 20" : "Tänä vuonna korjausliikkeet ovat menestyneet loistavasti. Monet korjausfirmat ovat ilmoittaneet liikevaihdon puolet suuremmaksi mitä viime vuonna. Tänä päivänä kannattaa perustaa oma korjausfirma, sillä asiakkaita riittää enemmän kuin töitä ehtii tehdä, sanoo paikallinen autokorjaamo. Lisää aiheesta sivulla A 8."};
    case 3: return {"parkki.jpg", "Taas on avattu uusi kauppakeskus aivan keskustan tuntumaan. Kauppakeskuksen pääpainotteena on ollut parkkitilat, jotka eivät lopu kesken. Laajasta parkkivalikoimasta tulee lähinnä mieleen lentokenttä, mutta Ensimmäiset asiakkaan olivat kuitenkin tyytyväisiä uuteen kauppakeskukseen ja sen laajaan parkkivalikoimaan."};
    case 4: return {"rata.jpg", "Nyt on avattu uusi pelvantoajorata " + std::string(yksi(radanKaupungit, r)) + ". Ensimmäisiä testiajoja päästiin ajaan jo viime viikonlopulla. Kuljettajat olivat erittäin tyytyväisiä uuteen ja tasaiseen pelvantosuoraan. Yleisölle viidettä takaavat laajat katsomo alueet sekä mahtavat kuppilat radat vieressä. Yleisöhaastatteluja lisää sivulla A 16."};
    case 5: return {"romuja.jpg", "Suomen autoverotus on ryöstöä! sanoo tehty yleisögallup. Yhä useampi ihminen kertoo siitä kuinka EU:n muissa maissa ajetaan uusilla autoilla, kun suomen autokanta on yli 10 vuotta jäljessä muita euroopan maita. Monet vihaiset ihmiset odottavat kuumeisena verotuksen helpotusta muiden EU maiden tasalle."};
    case 6: return {"tie.jpg", "Tämänkertainen aiheemme kertoo pelvantoajojen historiaa aina alusta tähän päivään saakka. Pelvantoajoja alettiin ajaan Yhdysvalloissa puoli vuosisataa sitten. Sana varttimaili syntyi korttelin välistä joka oli noin 400 metriä. Tuota samaa 1/4 mailia käytetään vieläkin. Lisää aiheesta sivulla A 14"};
    // The theft count is the only draw in this expression, so it stays in the stream after the
    // story number.
    case 7: return {"yö.jpg", "Autovarkauksia tehdään yöllä 35 % enemmän kuin päivällä kertoo uusin tilasto. Viime vuonna autoje varastettiin suomessa noin " + std::to_string(r.draw(50000, 300)) + " kpl. Suurin syy auton varastamiselle on että se jätetään keskustassa pimeälle paikalle, jossa kukaan ei huomaa autovarkaiden hämäriä puuhia. Jatkuu sivulla 4."};
    case 8: return {"johto.jpg", "Omaviritteiset johdot monesti syynä autojen palamiseen. Yhä useampi ammattikoulun käynyt asentaa omaan autoonsa hifi laitteet itse tehden omia liitoksia, jotka usein ovat vaarallisempia kuin kesärenkailla ajo talvella. Yhä useampi sulake jää välistä ja virtajohdot koskettavat runkoon. Kertomuksia 10 A sivulla"};
    case 9: {
      // The race name is drawn into a variable before the audience count. Inside one `+` chain the
      // two draws would happen in an order C++ leaves open.
      std::string kisa = yksi(kisat, r);
      return {"talli.jpg", "Viime viikonloppuna ajettiin " + kisa + ". Yleisöä oli mukavat " + std::to_string(r.draw(2000, 200)) + " katsojaa. Sää suosi katsojia sekä kilpailijoita. Jännitys säilyi kilpailussa aina viime minuuteille saakka. Kisan voittajista lisää sivulla 11 A"};
    }
    case 10: {
      // The picture's coin toss comes before the page number drawn in the text, which keeps the
      // picture's draw first.
      std::string kuva = kolikko(r) == 1 ? "kisa.jpg" : "kisa2.jpg";
      return {kuva, "Pelvantokilpailujen suosia kasvaa yhä. Yhä useampi kiinnostuu moottoriurheilussa juuri pelvantoajoihin. Syynä tähän pidetään ehkä autojen suuria hevosvoimaluokkia, sekä pieniä rajoituksia. Jatkuu sivulla A " + sivu20(r)};
    }
    case 11: {
      // The picture number is drawn first, then the event, then the city in the `return`; that
      // gives three draws in a fixed order.
      std::string kuva = "beibe" + std::to_string(r.draw(8, 1)) + ".jpg";
      std::string tapahtuma = yksi(tapahtumat, r);
      return {kuva, "Viikonvaihteessa järjestettiin " + tapahtuma + " " + yksi(tapahtumaKaupungit, r) + ". Tapahtumaan osallistui monia osaan ottajia eripuolelta suomea. Yleisölle tarjottiin monenlaista silmäniloa niin autojen osalta kuin naiskauneudesta, kuten kyseisestä kuvasta huomaa. Lisää tapahtumasta seuraavalla sivulla."};
    }
    // Stories 12 and 16 have no draws of their own, so the stream goes straight on to the
    // front-page picture.
    case 12: return {"aiempi.jpg", Klassikot};
    case 13: return {"auto.jpg", "Autotehtaiden conseptiesittelyssä viikonvaihteessa nähtiin upeita uusia malleja. Eri autovalmistajat toivat uusimmat mallistonsa, sekä tulevaisuuden suunnitelmansa esille conseptiautojen muodossa. Lehdistömme oli mukana testaamassa autoja, tästä lisää sivulla " + sivu20(r)};
    case 14: {
      std::string kuva = "hifi" + std::to_string(r.draw(3, 1)) + ".jpg";
      return {kuva, "Viime hifi messuilla saatiin valtava yleisömäärä, joka ylitti jopa " + std::to_string(r.draw(3000, 500)) + " ihmisen rajan! Yleisölle esiteltiin uusinta hifi tekniikkaa, asennuksia sekä parhaat autoasennukset. Hifi messujen järjestäjät olivat tyytyväisiä tapahtumaan. Tapahtumasta lisää sivulla 5."};
    }
    case 15: {
      // The maker is drawn once and used three times, so for example `m` "BMW" names the same
      // maker throughout the text.
      std::string kuva = "moottori" + std::to_string(kolikko(r)) + ".jpg";
      std::string m = yksi(valmistajat, r);
      return {kuva, m + " paljasti tänään uuden moottorinsa esittelyssä. " + m + " uskoo uuden moottorin olevan menestys niin kilparadoilla, kuin siviilikäytössäkin. Lehtemme haastatteli " + m + " yhtiön pääsuunnittelijaa, jonka luomus uusi moottori on. Haastattelusta lisää sivulla " + sivu20(r)};
    }
    default: return {"tamuli.jpg", Airbrush};
  }
}

}  // namespace

// The story number is stored as given, even though `juttu` sends an unknown k to the default
// story.
void arvoJuttu(int k, Rnd& r, LehtiSivu& sivu) {
  Juttu j = juttu(k, r);
  sivu.juttuNro = k;
  sivu.juttuKuva = Kansio + j.kuva;
  sivu.juttu = std::move(j.teksti);
}

LehtiSivu lehdenArvonta(int kuukausi, int vuosi, Rnd& r) {
  LehtiSivu sivu;
  // The day is the only draw here; day 7 in month 3 of year 1999 gives "7 . 3 . 1999".
  sivu.paivays = std::to_string(r.draw(20, 1)) + " . " + std::to_string(kuukausi) + " . " +
                 std::to_string(vuosi);
  sivu.otsikko = yksi(otsikot, r);
  sivu.mainos = yksi(mainokset, r);
  // The story number is drawn before any of the story's own draws, and the front-page picture
  // comes after all of them.
  arvoJuttu(r.draw(LehdenJuttuja, 1), r, sivu);
  // The front-page picture is named "kisa" plus the drawn number, inside the same folder.
  sivu.etusivunKuva = Kansio + "kisa" + std::to_string(r.draw(15, 1)) + ".jpg";
  return sivu;
}
