#pragma once
// The challenge screen: the drivers of a chosen series, the chosen one's car,
// and the phone call that slides in from the left. An agreed challenge is
// raced through the common launch; the timer then waits for the race
// program's result and settles the stake.
#include <array>

#include "career/Kohde.h"
#include "career/market/HaastaSaannot.h"
#include "career/model/Kuva.h"
#include "career/model/Series.h"
#include "platform/forms/forms.h"

namespace ura {

class Haasta : public Kohde {
  // The replies on the phone panel grow under the mouse; made before them.
  Korostukset vastaukset_;

 public:
  static constexpr KohdeId Id = KohdeId::Haasta;
  explicit Haasta(Ruudut& r);

  void valitseSarja(int sarja);      // Nappi1..Nappi7
  void valitseKuljettaja();          // a click on Vastus
  void soita();                      // "Soita kilpailijalle"
  void vastaa1();                    // Valikko1
  void vastaa2();                    // Valikko2
  void lopetaPuhelu();               // Suljepuh
  void poistu();                     // "Poistu"
  void tick();                       // Timer1: the slide, then the result poll

  const Puhelu& puhelu() const { return puhelu_; }

  std::array<forms::Label*, 7> Nappi;
  forms::Label& Divarix;
  forms::ListBox& Vastus;
  forms::Label& nimi2;
  forms::Label& autonimi2;
  forms::Label& Hp2;
  forms::Label& Pisteitä2;
  // Estimated quarter-mile times: the chosen rival's, as a challenge race
  // drives it, and the player's car as it stands.
  forms::Label& Arvio2;
  forms::Label& OmaArvio;
  forms::Image& Auto2;
  forms::Label& Nappi9;
  forms::Label& Nappi8;
  forms::ListBox& Soitetut;
  forms::PictureBox& Puhelimessa;
  forms::ListBox& Puhe;
  forms::Label& Valikko1;
  forms::Label& Valikko2;
  forms::Label& Suljepuh;
  forms::Timer& Timer1;

 private:
  void naytaArviot(const KuljettajaRivi& rivi);
  void vuoro();
  void nayta(const Repliikki& v);
  void tauko(bool pitka);
  bool kysyPanos(int& panos);
  void lahto();
  void tulos();
  int sarjaNyt() const;

  Puhelu puhelu_;
  Kuva autonKuva_;
  bool liukuu_ = false;
  bool kaynnissa_ = false;   // an agreed race waits for its result
  bool vuorossa_ = false;    // a dialogue step is running (its pauses pump events)
  bool vikaIlmoitettu_ = false;
};

}  // namespace ura
