#pragma once
// Sponsor offers: one draw of a new offer, the rule shared by the new career
// and the market's processing after every race.
//
// A draw first decides whether an offer comes at all: with n offers on the
// list a new one comes with chance 1/n (always on an empty list). The sponsor
// is a logo of `kuvat\sponsorit` picked at random, named after its file up to
// the first "."; its fee is the series factor of the player's series times a
// whole number 10..99, written as the screens show numbers ("27,5" for a half).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Rnd;
struct Pelitilanne;

// Factor of the player's series on the fee: 5 for "MM" down to 1 for
// "3 Divisioona"; 0.5 for any other text.
double sarjakerroin(std::string_view divisioona);

// The sponsors whose logos lie in `kuvat\sponsorit` ("*.jpg"), each named up
// to its first ".", in the folder's order. A missing folder throws fault 76.
std::vector<std::string> sponsorilogot();

// The five lines that announce a new offer in the notice history.
extern const std::array<const char*, 5> tarjousIlmoitukset;

// One draw. When an offer comes it is appended to `Sponsorit` and the line
// for the notice history is returned; otherwise nothing changes. The logo
// folder is read only when an offer comes: a missing folder throws fault 76,
// an empty one fault 380, and the list stays as it was.
std::optional<std::string> arvoSponsoritarjous(Pelitilanne& t, Rnd& r);
