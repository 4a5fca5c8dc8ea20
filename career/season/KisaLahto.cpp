/*
 * Starts the race program and sets the music around it. Kisa refuses while a race program runs;
 * otherwise it lets the caller write its part of the order, writes the race order, halves the
 * music and clears the board flag. It then starts the program and marks a result as awaited.
 * palautaMusiikkiJosTaulu is polled afterwards to bring back full volume.
 */
#include "career/season/KisaLahto.h"

#include "career/model/Pelitilanne.h"
#include "career/season/KisaTilaus.h"
#include "common/äänet.h"
#include "platform/DataFolder.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

void asetaMusiikki(int voimakkuus) {
  Äänet& a = äänet();
  a.Asetukset(static_cast<int>(a.MusaKanava), -1, voimakkuus, -101);
}

}  // namespace

bool Kisa(Pelitilanne& t, Rnd& r, const std::function<void()>& omat) {
  if (kisaohjelmaKaynnissa(t)) return false;
  if (omat) omat();
  kirjoitaKisatilaus(t, r);
  const ÄäniAsetukset& a = äänet().asetukset;
  if (a.MusaPaalla) asetaMusiikki(a.MusaVoimakkuus / 2);
  // Cleared before the start so that palautaMusiikkiJosTaulu sees "True" only after this race's
  // program has shown its board.
  kirjoitaLippu("äänentaso.tmp", false);
  t.Kisaohjelma = process::start(files::resolve("Data\\kisa"), datafolder::handOver());
  t.KisanTulosOdottaa = true;
  return true;
}

void musiikkiTaysille() {
  if (äänet().asetukset.MusaPaalla) asetaMusiikki(äänet().asetukset.MusaVoimakkuus);
}

bool palautaMusiikkiJosTaulu() {
  if (!äänet().asetukset.MusaPaalla || !tauluNaytetty()) return false;
  musiikkiTaysille();
  kirjoitaLippu("äänentaso.tmp", false);
  return true;
}
