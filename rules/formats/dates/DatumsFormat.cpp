/*
 * Answers questions about a format text: its separator, whether only the year is lacking, and the
 * expression that its dates match.
 */
#include "rules/formats/dates/DatumsFormat.h"

#include "rules/values/Text.h"

namespace queltorules_30_0 {

std::string getTrenner(std::string_view format) {
  const std::size_t position = format.find_first_not_of("ydM");
  return position == std::string_view::npos ? std::string() : std::string(1, format[position]);
}

bool istTagMonatOhneJahr(std::string_view format) {
  return !JAHR.kommtVorIn(format) && TAG.kommtVorIn(format) && MONAT.kommtVorIn(format);
}

Muster erzeugeDatumsRegex(std::string_view format) {
  // The separator goes first, since the digit classes inserted below contain a hyphen, itself a
  // possible separator.
  std::string ausdruck = replaceAll(format, getTrenner(format), "(.)");
  // MM goes before M, or each of its letters would become a group.
  ausdruck = replaceAll(ausdruck, "MM", "([0-1][0-9])");
  ausdruck = replaceAll(ausdruck, "M", "([0-1]?[0-9])");
  ausdruck = replaceAll(ausdruck, "dd", "([0-3][0-9])");
  ausdruck = replaceAll(ausdruck, "d", "([0-3]?[0-9])");
  return Muster(replaceAll(ausdruck, "yyyy", "([0-9]{4})"));
}

}  // namespace queltorules_30_0
