/*
 * Prints text lines into a panel, each line tabbed to its column shifted by the panel's start
 * column.
 */
#include "career/Tekstipaneeli.h"

#include <algorithm>

namespace ura {

void tulosta(forms::DrawSurface& paneeli, const Tekstirivit& rivit, int alkusarake) {
  for (const Tekstirivi& r : rivit) {
    if (r.sarake > 0) paneeli.tab(std::max(1, r.sarake - alkusarake + 1));
    paneeli.print(r.teksti);
  }
}

}  // namespace ura
