#pragma once
// The sales paper: eight used-car or used-part advertisements (a click buys),
// the player's own parts and cars on sale, and what was bought during this
// visit. Opened from the money screen, which slides it in. It holds the
// advertisements for the run and carries out the market's round after every
// race (career/market/Markkinat.h), which draws them anew.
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
  ~Myynti() override;

  // "Myynti lehti": the paper at left `vasen` with its lists emptied, shown
  // and opened on the car advertisements under a new title.
  void avaaRahaasioista(double vasen);
  // The market's round after a race: new advertisements, the chance sales,
  // a sponsor's call, the hub's screens closed and what happened noticed.
  void markkinakierros();
  // New part advertisements for the car in use (the dealer draws them after a sale).
  void arvoOsat();

  const Mainokset& mainokset() const { return mainokset_; }
  bool omaTilanne(const Pelitilanne& p) const { return &p == &t; }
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

  Mainokset mainokset_;
  bool autot_ = true;  // "Autot:" shows, else "Osat:"
};

}  // namespace ura
