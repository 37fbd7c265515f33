#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/SortInfo.h"
#include "rules/values/IIdentifier.h"

namespace boost::gregorian {
class date;
}

namespace queltorules_30_0 {

class IFormatDefinition;
class IMetaFeld;

/// Stands in for the assessment year of a data kind that has none.
inline constexpr int kJahrOhneVZ = 2000;

/// What the checks need to know of one field, so that a value costs one look-up.
struct FeldInfo {
  std::string uniqueName;
  std::string pfad;
  int nummer = 0;
  /// The largest instance number of each level, outermost first; the last one is maxZeile.
  std::vector<long> maxIndices;
  /// How many sub-areas the enclosing top-level container allows.
  int maxUsb = KeinUntersachbereich;
  int maxZeile = 0;
  bool istIndexFeld = false;
  /// Whether its top-level container names it as the field that carries the sub-area number.
  bool istUsbIndexFeld = false;
  const IFormatDefinition* format = nullptr;
  const IMetaFeld* feld = nullptr;
};

/// The typed questions that engine, formats and rules put to a data kind. The answers never change after set-up, and
/// every reference or pointer handed out lives as long as the data kind.
class IMetaDataValidierung {
 public:
  virtual ~IMetaDataValidierung() = default;

  /// One entry per byte value, true for those that a value may contain. Empty until set.
  virtual void setZeichensatz(const std::vector<bool>& zeichensatz) = 0;
  virtual const std::vector<bool>& getZeichensatz() const = 0;

  /// The element names of the fields that carry a sub-area number.
  virtual const std::vector<std::string>& getUsbIndexFelderNamen() const = 0;
  virtual const boost::gregorian::date& getVZFuerDatumsErgaenzung() const = 0;
  virtual const std::string& getAnwendung() const = 0;
  virtual const std::string& getDatenart() const = 0;
  virtual bool istVZbasiert() const = 0;
  /// This and getAppVersion throw boost::bad_any_cast when the data kind has none.
  virtual const std::string& getVZ() const = 0;
  virtual const std::string& getAppVersion() const = 0;
  virtual const std::string& getVersion() const = 0;
  virtual char getDezimaltrenner() const = 0;
  /// kJahrOhneVZ for a data kind that is not bound to a period.
  virtual int getVZJahr() const = 0;

  /// Of a field's unique name or a container's path; std::invalid_argument for anything else.
  virtual const std::string& getPfadName(std::string_view name) const = 0;
  /// Of a field's path or unique name; std::invalid_argument for anything else.
  virtual const std::string& getUniqueName(std::string_view pfad) const = 0;
  /// By path or unique name.
  virtual bool istFeld(std::string_view name) const = 0;
  virtual bool istContainer(std::string_view pfad) const = 0;
  /// This and getValidierung, the field's number, throw std::invalid_argument for an unknown name.
  virtual const std::vector<long>& getMaxIndices(std::string_view uniqueName) const = 0;
  virtual int getValidierung(std::string_view uniqueName) const = 0;
  /// Whether the data kind is the source of an assignment.
  virtual bool getDatenartFlag() const = 0;

  /// std::invalid_argument for an unknown container.
  virtual const std::vector<const IMetaFeld*>& getIndexFelder(std::string_view containerPfad) const = 0;
  /// False for a container's path; std::invalid_argument for a name that is neither field nor container.
  virtual bool istIndexFeld(std::string_view uniqueName) const = 0;
  virtual bool hatIndexFelder() const = 0;

  /// IdentifierImpl objects with unique names, in the order of the rule's row; they may differ in their Verweis
  /// alone. The rule is named by path or name; empty for an unknown one.
  virtual const std::set<const IIdentifier*>& getReferenzierteFeldIdentifier(std::string_view regel) const = 0;
  /// The largest sub-area number; KeinUntersachbereich for a field without sub-areas or an unknown name.
  virtual int getUsbPosition(std::string_view uniqueName) const = 0;
  /// Null for an unknown name.
  virtual const IFormatDefinition* findeNachName(std::string_view uniqueName) const = 0;
  /// 0 for an unknown name.
  virtual int getMaxZeile(std::string_view uniqueName) const = 0;
  virtual const SortInfo& getSortInfo() const = 0;

  /// By path or unique name; null when the name is not a field's.
  virtual const FeldInfo* findeFeld(std::string_view name) const = 0;
};

/// Throws a ValidatorException that names the data kind.
[[noreturn]] void wirfMetaValidatorException(const IMetaDataValidierung* meta, const std::string& meldung);

}  // namespace queltorules_30_0
