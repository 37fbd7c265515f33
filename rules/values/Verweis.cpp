/*
 * Implements a value type that owns at most one identifier. Copies clone it, while moves and
 * assignments only hand it over.
 */
#include "rules/values/Verweis.h"

#include <stdexcept>
#include <utility>

#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

Verweis::Verweis() = default;

Verweis::Verweis(IdentifierImpl* identifier) : art_(Feld), identifier_(identifier) {
  if (!identifier_) throw std::invalid_argument("Ein Verweis auf ein Feld braucht dessen Identifier.");
}

Verweis::Verweis(std::string text) : art_(Text), text_(std::move(text)) {}

// The clone gives each copy its own identifier, as a unique_ptr cannot be shared.
Verweis::Verweis(const Verweis& other)
    : art_(other.art_), identifier_(other.identifier_ ? other.identifier_->clone() : nullptr), text_(other.text_) {}

// Resetting the kind keeps the source from claiming a field whose identifier has gone.
Verweis::Verweis(Verweis&& other) noexcept
    : art_(std::exchange(other.art_, Keiner)),
      identifier_(std::move(other.identifier_)),
      text_(std::move(other.text_)) {}

// The parameter is already a copy, so a clone that throws leaves the target unchanged.
Verweis& Verweis::operator=(Verweis other) noexcept {
  swap(other);
  return *this;
}

Verweis::~Verweis() = default;

void Verweis::swap(Verweis& other) noexcept {
  std::swap(art_, other.art_);
  identifier_.swap(other.identifier_);
  text_.swap(other.text_);
}

}  // namespace queltorules_30_0
