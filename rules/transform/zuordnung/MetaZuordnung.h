#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/meta/IMetaZuordnung.h"
#include "rules/meta/MetaEntity.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

/// The values under KEY_Quelleinheit and KEY_Zieleinheit. The identifiers belong to the assignment.
using Quellfelder = std::vector<const IIdentifier*>;
using Zielfelder = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

/// Both throw boost::bad_any_cast for a value of another type.
const Quellfelder& getQuelleinheit(const IMetaEntity& zuordnung);
const Zielfelder& getZieleinheit(const IMetaEntity& zuordnung);

/// A value proposed for some target fields.
struct Vorschlag {
  std::vector<IdentifierImpl> felder;
  std::string wert;
};

class MetaZuordnung final : public IMetaZuordnung {
 public:
  MetaZuordnung(std::vector<IdentifierImpl> quelle, std::vector<Vorschlag> ziel, bool benutzerEntscheidet,
                long gruppenID);
  MetaZuordnung(const MetaZuordnung&) = delete;
  MetaZuordnung& operator=(const MetaZuordnung&) = delete;

  const MetaSchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override { return entity_.getName(); }
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }

 private:
  std::vector<IdentifierImpl> quelle_;
  std::vector<Vorschlag> ziel_;
  MetaEntity entity_;  // points into the two lists
};

}  // namespace queltorules_30_0
