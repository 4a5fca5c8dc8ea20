/*
 * Gives the race-day announcement its venue list, venue picture and rules panel; the prizes come
 * from sarjanPalkinnot.
 */
#include "career/season/Kisapaikat.h"

#include "career/season/Kisapaiva.h"
#include "platform/files.h"

const char* const KisapaikanInfo =
    "Joopa joo, tämä paikka mikä lie onkaan on kuuluisa moottoriurheilusta ja etenknin street "
    "cupeista joita järjestetään joka kesä. Joopa joo, eli tähän boxiin tulee sitte infoa "
    "kisapaikasta ym..... Pitää vaan vähän kehitellä lisää infoja sekä paikkojen kuvia. Eipä "
    "tässä sitte kummempia";

std::vector<std::string> kisapaikat() {
  std::vector<std::string> rivit = files::readLines(files::resolve("data\\kisapaikat.txt"));
  if (rivit.size() > 6) rivit.resize(6);
  return rivit;
}

std::string kisapaikanKuva(int v) {
  return v <= 3 ? "kuvat\\kisapaikat\\kalajoki.jpg" : "kuvat\\kisapaikat\\vitasalmi.jpg";
}

Kisasaannot kisasaannot(std::string_view divisioona) {
  constexpr std::string_view Divisioona = " Divisioona";
  std::string sarja(divisioona);
  // The size test keeps a name that is only " Divisioona" whole; "3 Divisioona" becomes "3", while
  // "SM" stays as it is.
  if (sarja.size() > Divisioona.size() && sarja.ends_with(Divisioona))
    sarja.resize(sarja.size() - Divisioona.size());
  // The prize table is keyed by full series names, so the unshortened name is looked up.
  const Palkinnot p = sarjanPalkinnot(divisioona);
  return {sarja, std::to_string(p.voittoSumma), std::to_string(p.kisaSumma)};
}
