/*
 * Holds the challenge's rules apart from the screen: the rival's replies at each stage of a call,
 * the decisions behind them, the stake check, the opponent written for the race, and the settling
 * of the outcome. A Puhelu carries the call: Vaihe selects the reply vastustajanVuoro builds,
 * valikko1 and valikko2 move Vaihe on from the player's answers, and the stake and its kind stay
 * stored for haasteenTulos. haasteenTulos reads the race's flags and pays or takes money or a car.
 * Every random choice draws from the caller's Rnd.
 */
#include "career/market/HaastaSaannot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "career/model/Kuva.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"

namespace {

// The smallest stake tarkistaPanos accepts, and the floor of any counter-offer.
constexpr int PieninPanos = 50;

// One of the texts by a fresh draw floor(n x rnd) + 1.
std::string yksi(Rnd& r, std::initializer_list<const char*> vaihtoehdot) {
  // k runs from 1 to n, so k - 1 indexes the list: four texts and rnd 0.6 give floor(2.4) + 1 = 3,
  // the third text.
  const int k = r.draw(static_cast<int>(vaihtoehdot.size()), 1);
  return *(vaihtoehdot.begin() + (k - 1));
}

Repliikki hyvaksyy(Puhelu& p, Rnd& r, const char* laji) {
  // Records the stake kind that sovella reads later; any kind but "auto" is settled in money.
  p.PanosLaji = laji;
  Repliikki v;
  v.rivit.push_back(yksi(r, {"Siistiä..", "Maalissa nähdään.", "Helppo nakki.", "Helppoa rahaa.."}));
  v.loppu = Loppu::Hyvaksyy;
  return v;
}

Repliikki kieltaytyy(Rnd& r) {
  Repliikki v;
  v.rivit.push_back(
      yksi(r, {"Ei kiinnosta...", "Ei oikeen huvita..", "En lähde..", "Hah. luuletko?", "Parempaakin tekemistä."}));
  v.loppu = Loppu::Katkaisee;
  return v;
}

Repliikki tervehdys(Puhelu& p, Rnd& r) {
  Repliikki v;
  const int k = r.draw(3, 1);
  v.rivit.push_back(k == 1 ? p.nimi : k == 2 ? p.nimi + " puhelimessa.." : "Joo");
  const std::string& n = p.pelaaja;
  const int k2 = r.draw(4, 1);
  v.rivit.push_back(k2 == 1   ? n + " tässä terve"
                    : k2 == 2 ? "Se on " + n + " terve"
                    : k2 == 3 ? "Moi. Se on " + n + " tässä"
                              : n + " täällä moi");
  // A player with more than five times the rival's power is cut off at once, as with 600 against
  // 100.
  if (p.Hp > 5 * p.H) {
    v.rivit.push_back("Öö...Kuuluu huonosti..");
    v.loppu = Loppu::Katkaisee;
    return v;
  }
  v.rivit.push_back(yksi(r, {"Kerro..", "Niin?", "Mitä asiaa?", "Juu", "Kerro asias."}));
  v.valikko1 = yksi(r, {"Kiinnostaako varttimailin kisa?", "Miten olis varttimailin kisa?",
                        "Lähetäänkö viivalle?", "Uskallakko lähteä viivalle?"});
  // Only one question is offered after the greeting; the second reply is hidden.
  v.valikko2Nakyy = false;
  v.suljepuh = yksi(r, {"Ei muuta asiaa. Terve..", "Ei mitään. Terve..", "Unoha koko juttu.."});
  return v;
}

Repliikki haaste(Puhelu& p, Rnd& r) {
  // A refusal here ends the call through Katkaisee.
  if (haasteenPaatos(p.Hp, p.H, r.draw(4)) == Paatos::Kieltaytyy) return kieltaytyy(r);
  Repliikki v;
  v.rivit.push_back(
      yksi(r, {"Kerro lisää..", "Kiinnostaa...", "Mitkä panokset", "Mistä vetoa??", "Rahasta vai autosta?"}));
  v.valikko1 = "Veto lyödään rahasta.";
  v.valikko2 = "Veto lyödään autosta.";
  return v;
}

Repliikki rahapanos(Puhelu& p, Rnd& r) {
  const Paatos paatos = rahanPaatos(p.Hp, p.H, p.HaastePanos, r.draw(5));
  if (paatos == Paatos::Suostuu) return hyvaksyy(p, r, "raha");
  if (paatos == Paatos::Kieltaytyy) return kieltaytyy(r);
  const std::string uusi = std::to_string(vastatarjous(p.HaastePanos));
  Repliikki v;
  const int k = r.draw(4, 1);
  v.rivit.push_back(k == 1   ? "Liian suuret panokset, miten olis " + uusi
                    : k == 2 ? "Panos liian suuri. Lähen jos panos on " + uusi
                    : k == 3 ? "Jos panos on " + uusi + ". Kiinostaako?"
                             : "Lähden jos panos lasketaan. " + uusi + " ok?");
  // The stored stake is halved as offered, so accepting at stage 2 races for the counter-offer.
  p.HaastePanos = vastatarjous(p.HaastePanos);
  v.valikko1 = yksi(r, {"Kyllä se onnistuu.", "Sovitaan niin."});
  v.valikko2 = yksi(r, {"Panosta ei lasketa!", "Panos pysyy samana!", "Taidat olla pelkuri!"});
  return v;
}

Repliikki autopanos(Puhelu& p, Rnd& r) {
  const Paatos paatos = autonPaatos(p.Hp, p.H, r.draw(5));
  if (paatos == Paatos::Suostuu) return hyvaksyy(p, r, "auto");
  if (paatos == Paatos::Kieltaytyy) return kieltaytyy(r);
  Repliikki v;
  v.rivit.push_back(yksi(r, {"En voi. Ku on isin auto. Entä rahasta?", "Tämä auto on pankin. Entä rahasta?",
                             "En raaski lyödä vetoa klassikosta. Entä rahasta?",
                             "Liian suuret panokset. Entä rahasta?"}));
  v.valikko1 = yksi(r, {"Rahasta sitten..", "Vaihdetaan rahasummaan."});
  v.valikko2 = yksi(r, {"Autosta tai ei mitään!", "Taidat olla pelkuri.."});
  return v;
}

}  // namespace

namespace {

// Minus a point for a stronger rival, another for one over twice as strong.
int vastuksenEtu(int Hp, int H) { return -(H > Hp) - (H > 2 * Hp); }

// A stake's score plus its draw: under 1 agrees, under 4 haggles.
Paatos panoksenPaatos(int pisteet) {
  if (pisteet < 1) return Paatos::Suostuu;
  return pisteet < 4 ? Paatos::Tinkii : Paatos::Kieltaytyy;
}

}  // namespace

Paatos haasteenPaatos(int Hp, int H, int arvo) {
  // s gains one for a weaker rival and one more for a rival under half the player's power, and
  // loses one for a stronger rival; the rival agrees while s plus the draw stays below 3. With
  // player 300 and rival 100, s = 2, so only a draw below 1 agrees.
  const int s = (Hp > H) + (Hp > 2 * H) - (H > Hp);
  return s + arvo < 3 ? Paatos::Suostuu : Paatos::Kieltaytyy;
}

Paatos rahanPaatos(int Hp, int H, int panos, int arvo) {
  int s = vastuksenEtu(Hp, H);
  // With player 500, rival 100 and a stake of 2500, s = 0 + 2 + 1 + 1 = 4, so any draw of 0 or
  // more refuses.
  if (Hp > 4 * H && panos > 500) s += 2;
  if (Hp > 2 * H && panos > 1000) ++s;
  if (Hp > H && panos > 2000) ++s;
  return panoksenPaatos(s + arvo);
}

Paatos autonPaatos(int Hp, int H, int arvo) {
  // The same power terms as for money, without stake limits. At equal power s = 0, so a draw of 0
  // agrees, 1 to 3 haggle, and higher refuses.
  const int s = vastuksenEtu(Hp, H) + 2 * (Hp > 4 * H) + (Hp > 2 * H) + (Hp > H);
  return panoksenPaatos(s + arvo);
}

// Half the stake, at least 50: 3000 becomes 1500, and 80 becomes 50.
int vastatarjous(int panos) { return std::max(PieninPanos, panos / 2); }

Repliikki vastustajanVuoro(Puhelu& p, Rnd& r) {
  switch (p.Vaihe) {
    case 0: return tervehdys(p, r);
    case 1: return haaste(p, r);
    case 2: return rahapanos(p, r);
    case 3: return autopanos(p, r);
    // Stage 4 follows a refused counter-offer and still agrees to money one time in five; stage 5
    // follows insisting on the car and agrees one time in seven. Any other stage gives an empty
    // reply.
    case 4: return r.draw(5, 1) == 1 ? hyvaksyy(p, r, "raha") : kieltaytyy(r);
    case 5: return r.draw(7, 1) == 1 ? hyvaksyy(p, r, "auto") : kieltaytyy(r);
    default: return {};
  }
}

bool panosKysytaan(const Puhelu& p) { return p.Vaihe == 1 || p.Vaihe == 3; }

// Only at stage 3, on draws 1 or 2 of 5, the rival asks about the sum before the stake box.
std::optional<std::string> ennenPanosta(const Puhelu& p, Rnd& r) {
  if (p.Vaihe != 3) return std::nullopt;
  const int k = r.draw(5, 1);
  if (k == 1) return "Minkälaisesta summasta?";
  if (k == 2) return "Kuinka suuri panos?";
  return std::nullopt;
}

Repliikki valikko1(Puhelu& p, Rnd& r, int panos) {
  // Stage 0 → 1 (the challenge). At 1 or 3 the entered stake is stored and the stage moves to 2;
  // at 2, agreeing to the counter-offer settles it in money.
  if (p.Vaihe == 0) {
    p.Vaihe = 1;
    return vastustajanVuoro(p, r);
  }
  if (panosKysytaan(p)) {
    p.HaastePanos = panos;
    p.Vaihe = 2;
    return vastustajanVuoro(p, r);
  }
  if (p.Vaihe == 2) return hyvaksyy(p, r, "raha");
  return {};
}

std::optional<Repliikki> valikko2(Puhelu& p, Rnd& r) {
  if (p.Vaihe < 1 || p.Vaihe > 3) return std::nullopt;
  // Stage 1 → 3 (stake the car), 2 → 4 (hold the stake), 3 → 5 (insist on the car).
  p.Vaihe = p.Vaihe == 1 ? 3 : p.Vaihe + 2;
  return vastustajanVuoro(p, r);
}

PanoksenTarkistus tarkistaPanos(const std::string& vastaus, float raha) {
  double luku = 0;
  try {
    luku = printform::toNumber(vastaus);
  } catch (const Fault&) {
    return {false, 0, "Anna numero, älä kirjaimia tai merkkejä!"};
  }
  // The fraction is dropped, so 99.9 becomes 99 and is refused. The INT_MAX check keeps the int
  // cast below in range.
  const double kokonainen = std::floor(luku);
  if (kokonainen < PieninPanos) return {false, 0, "Summan on ylitettävä ainakin 50."};
  // Money beyond a Long (an edited career) still stakes no more than a Long.
  if (kokonainen > raha || kokonainen > INT_MAX) return {false, 0, "Summa ylittää rahatilanteesi."};
  return {true, static_cast<int>(kokonainen), ""};
}

Vastustaja haasteVastustaja(const std::string& auto_, int hp, int omaHp, Rnd& r) {
  Vastustaja v;
  v.autoNimi = auto_;
  v.hp = hp;
  v.vaihteet = r.draw(2, 4);
  // Grip adds 5% of the player's power, floored, so 300 hp adds 15.
  v.pito = r.draw(20) + std::floor(0.05 * omaHp);
  v.turbo = r.draw(2) == 0;
  v.putkisto = r.draw(80);
  v.rajoitin = 26;
  v.vali = r.draw(9, 1);
  return v;
}

TalliAuto voitettuAuto(int tilanneNro, const std::string& malli, const AutoTiedot& tiedot, Rnd& r) {
  TalliAuto a;
  a.TilanneNro = tilanneNro;
  a.tiedot = tiedot;
  a.AutoTiedosto = malli;
  for (int i = 0; i < Tyostoja; ++i) {
    // Operations 7 to 10 and 15 are never marked as done; each of the others is, one time in
    // three.
    const bool eiArvota = (i >= 7 && i <= 10) || i == 15;
    a.Tyostetty[static_cast<std::size_t>(i)] = !eiArvota && r.draw(3, 1) == 1;
  }
  a.Rajoitin = r.draw(18, 22);
  a.Ahtopaine = 1;
  a.Bensansyotto = 0;
  a.Sytytys = r.draw(10) - 5;
  a.MootHaj = r.draw(10, 1);
  a.VaihtHaj = r.draw(10, 1);
  a.TurbHaj = 0;
  a.RenkHaj = r.draw(10, 1);
  return a;
}

bool voitettuAutoTalliin(Pelitilanne& t, const std::string& malli, const Kuva& kuva, Rnd& r, Guard& g) {
  AutoTiedot tiedot;
  bool luettu = g.step([&] {
    // The inner guard rethrows every fault, so any flaw in the description aborts the step and
    // reaches g; nothing is written in that case.
    Guard sisa([](const Fault& f) { throw f; });
    tiedot = lueAutoTiedot(malli, sisa);
  });
  if (!luettu) return false;
  const std::string nimi = vapaaTalliNimi(t, malli, r);
  if (!kirjoitaTalliAuto(nimi, kuva, voitettuAuto(t.TilanneNro, malli, tiedot, r), g)) return false;
  // The name joins TalliAutot only after the file has been written.
  t.TalliAutot.push_back(nimi);
  return true;
}

namespace {

HaasteenLoppu sovella(Pelitilanne& t, const Puhelu& p, bool voitti, const Kuva& kuva, Rnd& r, Guard& g) {
  // Any kind but "auto", an empty one included, settles in money.
  const bool raha = p.PanosLaji != "auto";
  const std::string summa = std::to_string(p.HaastePanos);
  if (raha && voitti) {
    t.Raha += static_cast<float>(p.HaastePanos);
    return {Haastetulos::VoititRahaa, "Voitit juuri " + summa + " käteistä", {}};
  }
  if (raha) {
    t.Raha -= static_cast<float>(p.HaastePanos);
    return {Haastetulos::MenetitRahaa, "Menetit juuri " + summa + " käteistä", {}};
  }
  if (voitti) {
    if (!voitettuAutoTalliin(t, p.autoNimi, kuva, r, g)) return {Haastetulos::AutoVika, "", {}};
    return {Haastetulos::VoititAuton, "Voitit juuri uuden auton. Uusi auto on ajettu autotalliisi.", {}};
  }
  // A lost car stake takes the car in use away, then rewrites the roster row through the guard.
  poistaAutoKaytosta(t);
  g.step([&] { PaivitaOmaAuto(t); });
  return {Haastetulos::MenetitAuton, "Menetit juuri oman autosi!", {}};
}

}  // namespace

HaasteenLoppu haasteenTulos(Pelitilanne& t, const Puhelu& p, const Kuva& kuva, Rnd& r, Guard& g) {
  bool voitti = false;
  KisanTila kisa;
  try {
    // A fault reading the race state or the win flag returns Lukuvika carrying that fault, with t
    // unchanged; a race not yet run returns a default-built result.
    kisa = kisanTila(t);
    if (!kisa.ajettu) return {};
    voitti = lueLippu("voitto.tmp");
  } catch (const Fault& f) {
    return {Haastetulos::Lukuvika, "", f};
  }
  HaasteenLoppu loppu = sovella(t, p, voitti, kuva, r, g);
  // A race that ran without a result puts that notice before the settlement's text; the ajettu.tmp
  // flag is then written back to false through the guard.
  if (kisa.tuloksetta) loppu.viesti = std::string(KisaTuloksetta) + "\n\n" + loppu.viesti;
  g.step([] { kirjoitaLippu("ajettu.tmp", false); });
  return loppu;
}
