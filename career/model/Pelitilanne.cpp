/*
 * Sets the career record up for a new career and moves a car into or out of use, changing only the
 * fields each operation names.
 */
#include "career/model/Pelitilanne.h"

#include "common/Rnd.h"

const std::array<Vaikeustaso, 3> vaikeustasot = {{
    {"Helppo", 20000},
    {"Normaali", 10000},
    {"Vaikea", 5000},
}};

const std::array<int, OsaLuokkia> alkuOsaRajat = {3, 3, 2, 5, 2, 1, 1, 1, 2, 4, 2, 3, 4, 1};

void aloitaUusiTilanne(Pelitilanne& t, const std::string& pelaajanNimi, float aloitusraha) {
  // Starting from a default record and moving it over t resets every field not copied below, so a
  // new field is cleared unless it is added here.
  Pelitilanne uusi;
  uusi.TilanneNro = t.TilanneNro;
  uusi.AutoTallennus = t.AutoTallennus;
  uusi.KisaTyyppi = t.KisaTyyppi;
  uusi.SponKuva = t.SponKuva;
  // The race program handle and its pending-result flag carry over, so a race already started can
  // still have its result taken.
  uusi.Kisaohjelma = t.Kisaohjelma;
  uusi.KisanTulosOdottaa = t.KisanTulosOdottaa;

  uusi.Raha = aloitusraha;
  uusi.Rajoitin = 26;
  // The speed the player chose in the settings program; 70 when none is set.
  uusi.Scrollaus = t.Scrollaus > 0 ? t.Scrollaus : 70;
  uusi.Divisioona = "3 Divisioona";
  uusi.PelaajanNimi = pelaajanNimi;
  uusi.Kuukausi = 5;
  uusi.Vuosi = 1990;
  uusi.Vuodenaika = "Kevät";
  uusi.OsaRaja = alkuOsaRajat;
  t = std::move(uusi);
}

void otaAutoKayttoon(Pelitilanne& t, const std::string& autoTiedosto, const AutoTiedot& a,
                     Kuva kuva, Rnd& r) {
  t.AutoKuva = std::move(kuva);
  t.AutoTiedosto = autoTiedosto;
  t.AutoNimi = a.AutoNimi;
  t.Vetotapa = a.Vetotapa;
  t.Paino = a.Paino;
  t.Vuosimalli = a.Vuosimalli;
  t.AutoHinta = a.AutoHinta;
  t.Valmistusmaa = a.Valmistusmaa;
  t.OsaRaja = a.OsaRaja;
  t.Osa = a.Osa;
  // A newly bought car starts with no workshop operations done, whatever the previous car had.
  t.Tyostetty.fill(false);
  t.Rajoitin = 26;
  t.Ahtopaine = 0.7f;
  t.Bensansyotto = 0;
  t.Sytytys = r.draw(10, -5);
  t.MootHaj = t.VaihtHaj = t.TurbHaj = t.RenkHaj = 100;
  t.AutojaYhteensa += 1;
}

void poistaAutoKaytosta(Pelitilanne& t) {
  // Emptying the picture is what makes autoKaytossa false.
  t.AutoKuva = Kuva();
  t.OsaRaja.fill(0);
  for (auto& osa : t.Osa) osa.clear();
  t.AutoNimi.clear();
  t.AutoTiedosto.clear();
  t.Vetotapa.clear();
  t.Valmistusmaa.clear();
  t.Tyostetty.fill(false);
  t.Vuosimalli = 0;
  t.AutoHinta = 0;
}
