#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ruleset/ustva_2017/Feldtabelle.h"

namespace tamo_ustva_2017 {

/// A row of the field table with all that follows from its place there.
struct Feld {
  /// The number of indices: one for each step of the path.
  std::size_t ebenen() const;

  const Feldzeile& zeile;
  Container container;
  int nummer;
  std::string pfad;
  /// The element name, followed by "_" and a number where several containers have such an element.
  std::string uniqueName;
  /// "1,1,9" for Kz09; empty for an element that is not a Kennzahl.
  std::string kennzahl;
};

/// Each field stands at its number. Built on first use.
const std::vector<Feld>& felder();

/// std::logic_error for an element that the container does not have.
const Feld& findeFeld(Container container, std::string_view element);

const char* containerPfad(Container container);

}  // namespace tamo_ustva_2017
