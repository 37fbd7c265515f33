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

class IndexBereich;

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

/// Whether every identifier of the second set matches some pattern of the first.
bool deckt(const std::set<IdentifierImpl>& muster, const std::set<IdentifierImpl>& felder,
           const IMetaDataValidierung& meta);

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
  MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder, Felder felder2, std::string_view bereich1,
                        std::string_view bereich2);
  MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder, Felder felder2, std::string_view bereich1,
                        std::string_view bereich2, LeereMenge);
  /// A rule for a whole top-level container; the fields are its second list.
  MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder2, std::string containerName,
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

  IndexBereich bildeIndexBereich(const Menge& angegeben) const;
  bool fuelltPosition(const std::vector<int>& indizes, std::size_t position) const;

  Felder felder_;
  Felder felder2_;
  bool leereMenge_ = false;
  Bereich bereich1_;
  Bereich bereich2_;
  std::string containerName_;
  std::set<std::size_t> offenePositionen_;
  const IMetaDataValidierung* validierung_;
};

}  // namespace queltorules_30_0
