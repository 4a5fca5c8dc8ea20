#pragma once
// Conversions of the race arithmetic. Whole-number results round halves to
// the even neighbour and must fit their field: a value outside it is an
// overflow (Fault 6), never a silent wrap.
#include <cstdint>
#include <string>
#include <string_view>

namespace kisa {

namespace luvut {

std::int16_t int16(double v);
std::int32_t int32(double v);
std::uint8_t byte(double v);
// A Single: beyond its range an overflow.
float single(double v);

// A panel field as a number: blanks ignored, comma or point; an empty or
// non-numeric field is a type mismatch (Fault 13).
double number(std::string_view field);
std::int16_t int16(std::string_view field);
std::int32_t int32(std::string_view field);
std::uint8_t byte(std::string_view field);
// "True"/"False" or a number (0 false).
bool truth(std::string_view field);

// A number as a panel field or a label shows it: shortest form, comma.
std::string shown(double v);

}  // namespace luvut

}  // namespace kisa
