/*
 * Gives every career screen a black form with white text, the destination width and a height of
 * 9000, and loads its background only when one was named.
 */
#include "career/menu/Kohde.h"

#include "career/menu/ValikkoSaannot.h"
#include "platform/forms/Picture.h"

namespace ura {

Kohde::Kohde(std::string nimi, std::string tausta) : Form(std::move(nimi)), tausta_(std::move(tausta)) {
  width = KohdeLeveys;
  height = 9000;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
}

void Kohde::lataaTausta() {
  if (!tausta_.empty()) picture = forms::LoadPicture(tausta_);
}

}  // namespace ura
