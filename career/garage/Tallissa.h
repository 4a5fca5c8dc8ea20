#pragma once
// The cars kept in the garage: the list of stored cars, a preview of the one
// selected with its data, the car in use, and the three actions: drive the
// car in use in, drive the selected car out, offer it for sale.
#include <vector>

#include "career/Kohde.h"
#include "career/model/Kuva.h"

namespace ura {

class Tallissa : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Tallissa;
  explicit Tallissa(Ruudut& r);

  // Opening: the preview emptied, the list filled, the car in use followed.
  void avattu() override;

  void valitse(int rivi);  // a click on an entry of `Autot`
  void ajaSisaan();        // "Aja käyttö autosi talliin"
  void ajaUlos();          // "Aja valittu auto tallista"
  void myyntiin();         // "Aseta valittu auto myyntiin"
  void takaisin();         // "Takaisin"
  void seuraaAutoa();      // the timer: `Käytössä` shows the car in use

  forms::ListBox& Autot;
  forms::Image& Kuva;
  forms::PictureBox& Teksti;
  forms::Image& Käytössä;
  forms::Timer& Timer1;

 private:
  void taytaLista();
  void tyhjennaEsikatselu();
  // The index into the career's garage list of the selected entry, -1 = none.
  int valittu() const;
  std::vector<int> listalla_;
  ::Kuva esikatselu_;
  ::Kuva kaytossa_;
};

}  // namespace ura
