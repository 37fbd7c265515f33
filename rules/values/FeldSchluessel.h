#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "rules/values/IdentifierImpl.h"
#include "rules/values/TextMap.h"

namespace queltorules_30_0 {

inline std::size_t hashIdentifier(std::string_view name, int untersachbereich, std::span<const int> indizes) {
  const auto mische = [](std::size_t hash, int zahl) {
    hash = (hash ^ static_cast<unsigned>(zahl)) * 0x9E3779B97F4A7C15U;
    return hash ^ (hash >> 32);
  };
  std::size_t hash = mische(TextHash()(name), untersachbereich);
  for (const int index : indizes) hash = mische(hash, index);
  return hash;
}

/// A view of an identifier together with its hash, by which a validation run finds the value. Any identifier converts
/// to it; a FeldAusdruck has its hash ready.
struct FeldSchluessel {
  FeldSchluessel(const IdentifierImpl& identifier)
      : feld(identifier), hash(hashIdentifier(feld.getName(), feld.getUntersachbereich(), feld.getIndizes())) {}
  FeldSchluessel(const IdentifierImpl& identifier, std::size_t bekannterHash) : feld(identifier), hash(bekannterHash) {}

  const IdentifierImpl& feld;
  std::size_t hash;
};

}  // namespace queltorules_30_0
