/*
 * Replaces markup characters in a single pass, so the "&" of an inserted entity is not escaped
 * again.
 */
#include "rules/xml/XmlEscape.h"

namespace queltorules_30_0 {

std::string xmlEscape(std::string_view text) {
  constexpr std::string_view kZeichen = "&\"'<>";
  // Must keep the order of kZeichen: "<" is at position 3 there and takes "&lt;" here.
  constexpr std::string_view kEntities[] = {"&amp;", "&quot;", "&apos;", "&lt;", "&gt;"};
  std::string ergebnis;
  for (const char zeichen : text) {
    const auto position = kZeichen.find(zeichen);
    ergebnis += position == std::string_view::npos ? std::string_view(&zeichen, 1) : kEntities[position];
  }
  return ergebnis;
}

}  // namespace queltorules_30_0
