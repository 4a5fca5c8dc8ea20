#pragma once
// The standings: the sixteen drivers of one series with their cars and
// points, coloured by rank, and a button per series. Opened from the hub it
// shows the player's series, read afresh from the roster files.
#include "career/Kohde.h"
#include "career/model/Series.h"

namespace ura {

class Taulukko : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Taulukko;
  explicit Taulukko(Ruudut& r);

  void ennenAvausta() override;
  void avattu() override;
  // A series button: that series, sorted by points.
  void naytaSarja(int sarja);

  forms::Label& Divarix;
  forms::Label* label[SarjanKuljettajat];
  forms::Label* Kuski[SarjanKuljettajat];
  forms::Label* Car[SarjanKuljettajat];
  // The estimated quarter-mile time: a rival's from its horsepower as the
  // race drives it, the player's from the car in use.
  forms::Label* Arvio[SarjanKuljettajat];
  forms::Label* Piste[SarjanKuljettajat];
  forms::Label* Sarjat[SarjojenMaara];

 private:
  void naytaRivit(const SarjaTaulukko& taulu);
};

}  // namespace ura
