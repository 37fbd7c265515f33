#pragma once

#include <string>
#include <utility>

#include "host/api/print/DataSetServiceTaMoDataImpl.h"

namespace tamo::print2::businesslogic {

/// Reads the block's values for lines that are pieced together from whichever fields there are.
class Feldleser {
 public:
  /// Borrows the service. The ids asked for are relative to `basisPfad`.
  explicit Feldleser(const DataSetServiceTaMoDataImpl& service, std::string basisPfad = {})
      : service_(service), basisPfad_(std::move(basisPfad)) {}

  /// An empty path names no field.
  bool hat(const std::string& id) const { return finde(id) != nullptr; }

  /// The value between the two texts; for a missing field nothing at all.
  std::string text(const std::string& id, const std::string& davor = {}, const std::string& danach = {}) const {
    const auto feld = finde(id);
    return feld ? davor + feld->getWert() + danach : std::string();
  }

 private:
  BaseIntrusivePtr<DataField> finde(const std::string& id) const {
    const std::string pfad = basisPfad_ + id;
    return pfad.empty() ? nullptr : service_.getFeld(pfad);
  }

  const DataSetServiceTaMoDataImpl& service_;
  std::string basisPfad_;
};

}  // namespace tamo::print2::businesslogic
