#pragma once
// The sales paper: eight used-car or used-part advertisements (a click buys),
// the player's own parts and cars on sale, and what was bought during this
// visit. Opened from the money screen, which slides it in. It shows the
// record's advertisements and what the market's round after a race did
// (career/market/Markkinat.h).
#include <array>
#include <string>
#include <vector>

#include "career/Kohde.h"
#include "career/market/MyyntiSaannot.h"

namespace ura {

class Myynti : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Myynti;
  explicit Myynti(Ruudut& ruudut);

  // "Myynti lehti": the paper at left `vasen` with its lists emptied, shown
  // and opened on the car advertisements under a new title.
  void avaaRahaasioista(double vasen);
  // What the market's round did: its messages, its history lines, the
  // hub's screens closed and, when something happened, the notice.
  void naytaKierros(const Markkinakierros& k);
  // New part advertisements for the car in use.
  void arvoOsat();

  const Mainokset& mainokset() const;
  bool autotNakyvissa() const { return autot_; }

  forms::Label& LehdenNimi;
  forms::Label& Mainos;
  forms::Label& otsikko;
  std::array<forms::Label*, Mainoksia> j{};  // j1 .. j8
  forms::Label& k1;
  forms::Label& k2;
  forms::Label& k3;
  forms::Label& k4;
  forms::ListBox& MyyntiOsat;
  forms::Label& OstosOtsikko;
  forms::ListBox& Ostos;
  forms::Label& Teksti;
  forms::Label& Takas;

 private:
  void naytaOmat(const std::vector<std::string>& rivit);
  void naytaOsat();
  void naytaAutot();
  void naytaMainokset();
  void osta(int i);
  void ostaAuto(AutoMainos& m);
  void ostaOsa(OsaMainos& m);
  void palautaKorostukset();

  bool autot_ = true;  // "Autot:" shows, else "Osat:"
};

}  // namespace ura
