#pragma once
// The newspaper page that opens over the hub at the change of season: the
// season's front-page story, and around it a page drawn afresh each time the
// page becomes active (date, masthead, advertisement, a second story with its
// picture, the front-page picture). The label, the bare page or any key
// closes it.
#include <string>

#include "career/Kohde.h"
#include "career/season/LehtiArvonta.h"

namespace ura {

class Lehti : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Lehti;
  explicit Lehti(Ruudut& r);

  // Shows the page beside the hub with the season's story on the front page.
  void nayta(const std::string& etusivunJuttu);
  void sulje();
  const LehtiSivu& sivu() const { return sivu_; }

  forms::Label& Otsikko;
  forms::Label& Päiväys;
  forms::Image& Kuva1;
  forms::Label& Text1;
  forms::Label& Text3;
  forms::Image& Kuva2;
  forms::Label& Text2;
  forms::Label& Label1;

 private:
  void arvo();
  LehtiSivu sivu_;
};

// The season change's newspaper, for the end of the race day.
void naytaLehti(Ruudut& r, const std::string& etusivunJuttu);

}  // namespace ura
