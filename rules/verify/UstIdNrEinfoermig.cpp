// The states whose VAT identification numbers have one form with one checksum.

#include <string>

#include "rules/verify/UstIdNrValidatoren.h"
#include "rules/verify/Ziffern.h"

namespace queltorules_30_0::ustid {

using namespace ziffern;

bool giltAT(std::string_view nr) {
  // The seventh digit is added beside the Luhn sum of the first six. U13585627 gives 2 + 27 + 4 =
  // 33, and the missing 7 is its last digit.
  return nr.starts_with('U') && hatZiffern(nr.substr(1), 8) &&
         bisZumZehner(ziffer(nr[7]) + luhnSumme(nr.substr(1, 6)) + 4) == ziffer(nr[8]);
}

bool giltBE(std::string_view nr) {
  // The check pair runs from 01 to 97: 04287594 is a multiple of 97 and needs 97, not 00.
  return hatZiffern(nr, 10) && nr[0] == '0' && nr[1] != '0' && 97 - zahl(nr.substr(0, 8)) % 97 == zahl(nr.substr(8));
}

bool giltCY(std::string_view nr) {
  constexpr int kErsatz[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
  if (nr.size() != 9 || !hatZiffern(nr.substr(0, 8), 8) || nr.starts_with("12")) return false;
  int summe = 0;
  // Digits at odd places are replaced through the table, those at even places count as they are.
  // 00532445 gives 40, and 40 % 26 = 14 is the letter O.
  for (std::size_t i = 0; i < 8; i += 2) summe += kErsatz[ziffer(nr[i])] + ziffer(nr[i + 1]);
  return nr[8] == 'A' + summe % 26;
}

bool giltDE(std::string_view nr) { return hatZiffern(nr, 9) && nr[0] != '0' && erfuelltMod1110(nr); }

bool giltDK(std::string_view nr) {
  return hatZiffern(nr, 8) && nr[0] != '0' && gewichteteSumme(nr, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool giltEE(std::string_view nr) {
  return hatZiffern(nr, 9) && nr.starts_with("10") && gewichteteSumme(nr, {3, 7, 1, 3, 7, 1, 3, 7, 1}) % 10 == 0;
}

bool giltEL(std::string_view nr) {
  // The eight weights leave out the check digit. A remainder of 10 counts as 0.
  return hatZiffern(nr, 9) && gewichteteSumme(nr, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == ziffer(nr[8]);
}

bool giltFI(std::string_view nr) {
  return hatZiffern(nr, 8) && gewichteteSumme(nr, {7, 9, 10, 5, 8, 4, 2, 1}) % 11 == 0;
}

bool giltHR(std::string_view nr) { return hatZiffern(nr, 11) && erfuelltMod1110(nr); }

bool giltHU(std::string_view nr) {
  return hatZiffern(nr, 8) && gewichteteSumme(nr, {9, 7, 3, 1, 9, 7, 3, 1}) % 10 == 0;
}

bool giltIT(std::string_view nr) {
  if (!hatZiffern(nr, 11)) return false;
  const auto amt = zahl(nr.substr(7, 3));
  return ((amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) &&
         bisZumZehner(luhnSumme(nr.substr(0, 10))) == ziffer(nr[10]);
}

bool giltLU(std::string_view nr) { return hatZiffern(nr, 8) && zahl(nr.substr(0, 6)) % 89 == zahl(nr.substr(6)); }

bool giltMT(std::string_view nr) {
  // 116791 has the sum 173, which leaves 25, so its check pair is 37 - 25 = 12.
  return hatZiffern(nr, 8) && zahl(nr.substr(0, 6)) > 100000 &&
         37 - gewichteteSumme(nr, {3, 4, 6, 7, 8, 9}) % 37 == zahl(nr.substr(6));
}

bool giltNL(std::string_view nr) {
  return nr.size() == 12 && hatZiffern(nr.substr(0, 9), 9) && nr[9] == 'B' && hatZiffern(nr.substr(10), 2) &&
         !nr.ends_with("00") && gewichteteSumme(nr, {9, 8, 7, 6, 5, 4, 3, 2}) % 11 == ziffer(nr[8]);
}

bool giltPL(std::string_view nr) {
  // No digit equals a remainder of 10, so a number with that sum is invalid whatever its last
  // digit.
  return hatZiffern(nr, 10) && gewichteteSumme(nr, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11 == ziffer(nr[9]);
}

bool giltPT(std::string_view nr) {
  // Remainders 0 and 1 both lead to check digit 0; otherwise it is 11 minus the remainder.
  return hatZiffern(nr, 9) && (11 - gewichteteSumme(nr, {9, 8, 7, 6, 5, 4, 3, 2}) % 11) % 11 % 10 == ziffer(nr[8]);
}

bool giltRO(std::string_view nr) {
  if (nr.size() < 5 || nr.size() > 10 || !alle(nr, istZiffer)) return false;
  // Zeros in front line shorter numbers up with the weights from the right. 18547290 gives the sum
  // 111, and 1110 % 11 = 10 becomes check digit 0.
  const std::string zehnstellig = std::string(10 - nr.size(), '0').append(nr);
  return 10 * gewichteteSumme(zehnstellig, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10 == ziffer(nr.back());
}

bool giltSE(std::string_view nr) {
  return hatZiffern(nr, 12) && nr.ends_with("01") && bisZumZehner(luhnSumme(nr.substr(0, 9))) == ziffer(nr[9]);
}

bool giltSI(std::string_view nr) {
  if (!hatZiffern(nr, 8) || nr[0] == '0') return false;
  const int rest = gewichteteSumme(nr, {8, 7, 6, 5, 4, 3, 2}) % 11;
  // Remainder 0 is refused explicitly, because 11 % 10 would otherwise let check digit 1 pass.
  return rest != 0 && (11 - rest) % 10 == ziffer(nr[7]);
}

bool giltSK(std::string_view nr) {
  return hatZiffern(nr, 10) && nr[0] != '0' && istEinesVon(nr[2], "234789") && zahl(nr) % 11 == 0;
}

}  // namespace queltorules_30_0::ustid
