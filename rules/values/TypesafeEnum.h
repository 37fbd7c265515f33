#pragma once

#include <type_traits>

namespace queltorules_30_0 {

/// A value of the enumeration `Def::Wert` that never turns into a number, and comes from one only explicitly.
template <typename Def>
class TypesafeEnum : public Def {
 public:
  using Wert = typename Def::Wert;

  constexpr TypesafeEnum(Wert wert = {}) : wert_(wert) {}
  constexpr explicit TypesafeEnum(std::underlying_type_t<Wert> nummer) : wert_(static_cast<Wert>(nummer)) {}

  friend constexpr bool operator==(TypesafeEnum a, TypesafeEnum b) { return a.wert_ == b.wert_; }

 private:
  Wert wert_;
};

}  // namespace queltorules_30_0
