#pragma once

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaEntity.h"
#include "rules/results/IErgebnis.h"
#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"

namespace queltorules_30_0 {

class ISorter {
 public:
  virtual ~ISorter() = default;

  /// Either returns daten itself, untouched, or deletes it and returns a new store; the caller owns what it gets.
  /// After an exception the caller still owns daten, untouched. The logger may be null.
  virtual IDaten* sortiere(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) = 0;
};

/// Renumbers the instances of repeated groups by the data kind's sort information, within each sub-area.
///
/// The data are checked formally first, and are left alone when the sink then holds any error or the data kind has no
/// sort information. Throws std::invalid_argument for an identifier with fewer than two indices and for sort
/// information that names an unknown field.
class StandardSorter final : public ISorter {
 public:
  /// The facade is not owned.
  explicit StandardSorter(IMetaDataValidierung* validierung);

  IDaten* sortiere(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) override;

 private:
  IMetaDataValidierung* validierung_;
};

/// The operation behind KEY_SortedData. Takes (IDaten*, IErgebnis* [, ILogger*]); std::runtime_error for other types.
/// Ownership is that of ISorter::sortiere.
const IDaten* sortiereDaten(IMetaDataValidierung* validierung, const MetaParameter& params);

}  // namespace queltorules_30_0
