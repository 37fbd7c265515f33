#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

/// A field with an index pattern.
struct FeldIndexAngabe {
  /// An index or sub-area that is taken from the data.
  static constexpr int kOffen = -1;

  /// The unique name.
  std::string name;
  std::vector<int> indizes;
  /// Anything but kOffen means no sub-area.
  int untersachbereich = 1;
};

/// Reads "Name[1,-1,1]" or, with a sub-area, "Name[-1][1,-1,1]". std::invalid_argument for a text without indices,
/// boost::bad_lexical_cast for a part that is not a number.
FeldIndexAngabe parseFeldIndexAngabe(std::string_view text);

/// A rule that makes some fields mandatory when others are given. Each evaluation tries all instances that the given
/// identifiers span at the open index positions; usb is the sub-area for the fields that leave theirs open.
class MetaLokalePflichtInfo {
 public:
  using Felder = std::vector<FeldIndexAngabe>;
  using Menge = std::set<IdentifierImpl>;
  /// Selects the constructor of a record that may stand for the empty set.
  struct LeereMenge {};

  /// The owner must be a MetaDatenartVZApp (else std::invalid_argument) and outlive the record. The ranges, like
  /// "1-5" or empty for "0-0", limit the first and the last index that may fill an open position.
  MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder, Felder weitereFelder, std::string_view bereich1,
                        std::string_view bereich2);
  MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder, Felder weitereFelder, std::string_view bereich1,
                        std::string_view bereich2, LeereMenge);
  /// A rule for a whole top-level container; the fields are its second list.
  MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder weitereFelder, std::string containerName,
                        std::string_view bereich1);

  std::string getContainerName() const { return containerName_; }

  /// These two collect the first list where all, or any, of the second list are given.
  void sammleWennAlleAngegeben(const Menge& angegeben, int usb, Menge& ergebnis) const;
  void sammleWennEinesAngegeben(const Menge& angegeben, int usb, Menge& ergebnis) const;
  void sammleZweiteWennAlleErstenAngegeben(const Menge& angegeben, int usb, Menge& ergebnis) const;
  /// Whether the rule belongs to that container and any field of its second list is given.
  bool hatVordruckAngabe(const Menge& angegeben, int usb, std::string_view containerName) const;
  /// Whether the whole second list is given for some instance.
  bool istMengeAngegeben(const Menge& angegeben, int usb) const;
  bool istLeereMenge() const { return leereMenge_ && felder_.empty(); }

 private:
  using Bereich = std::pair<int, int>;

  std::vector<std::vector<int>> bildeIndexBereich(const Menge& angegeben) const;
  bool fuelltPosition(const std::vector<int>& indizes, std::size_t position) const;

  Felder felder_;
  Felder weitereFelder_;
  bool leereMenge_ = false;
  Bereich bereich1_;
  Bereich bereich2_;
  std::string containerName_;
  std::set<std::size_t> offenePositionen_;
  const IMetaDataValidierung* validierung_;
};

}  // namespace queltorules_30_0
