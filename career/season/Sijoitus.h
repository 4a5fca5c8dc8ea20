#pragma once
// The race-day screen: the bracket of sixteen drivers drawn before the
// player's eyes, the player's heats started one by one in the race program,
// a 700 ms timer that takes each heat's result and advances the day round by
// round, and the results board that ends the day. League race days start
// from the announcement (`Kisat2`), cup events from the cups screen.
#include <functional>
#include <optional>

#include "career/Kohde.h"
#include "career/season/Kisapaiva.h"

namespace ura {

class Sijoitus : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Sijoitus;
  explicit Sijoitus(Ruudut& r);

  // "Osallistu kilpailuun!!!" on the announcement: a league race day.
  void aloitaSarjakisa();
  // A cup event whose fee is paid and whose field is in the cup's files;
  // `turbo` is the class's rule for the rivals' turbo, if any.
  void aloitaOsakilpailu(int voittoSumma, std::optional<bool> turbo = std::nullopt);
  // Told when a cup event ends, with whether the player won it (the cups
  // screen closes the class just won).
  std::function<void(bool voitti)> osakilpailuPaattyi;

  void SeuraavaKisa();
  void tick();  // Timer1
  void Tauluun();
  void KisapaivanLoppu();
  void keskeyta();
  void varikko();

  // A test drive has started: the music, halved for the race, comes back to
  // full when the race program shows its board, as after a heat.
  void seuraaKoeajoa();

  const Kisapaiva& paiva() const { return paiva_; }

  forms::Label* Nimi[KaavionRivit];
  forms::Label& Kierrosz;
  forms::Label& VoittoSumma;
  forms::Label& KisaSumma;
  forms::Label& Keskeytä;
  forms::Label& Varikko;
  forms::Label& Seuraava;
  forms::PictureBox& Taulu;
  forms::Label& TauluOtsikko;
  forms::Label& Sulje;
  forms::Timer& Timer1;
  forms::Timer& VarikkoAjastin;
  forms::Timer& KoeajoAjastin;

 private:
  void piirraKaavio();
  void aktivoitu();
  void aloitaNakyma();
  void naytaNimet(int alku, int loppu);
  void kaudenVaihto();
  void varikoltaPalattu();
  void koeajoTick();

  Kisapaiva paiva_;
  bool arvotaan_ = false;  // the field is being drawn before the player's eyes
  Korostukset taulunKorostus_;
};

}  // namespace ura
