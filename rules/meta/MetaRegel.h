#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/IMetaRegel.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaTabellen.h"
#include "rules/values/IdentifierImpl.h"

namespace queltorules_30_0 {

class IMetaFeld;
class MetaDatenartVZApp;

class MetaRegel final : public IMetaRegel {
 public:
  /// Skips references to fields that the owner lacks, but throws std::invalid_argument when such a field is to supply
  /// the key of another reference.
  MetaRegel(const MetaDatenartVZApp& owner, const MetaRegelDef& zeile);
  MetaRegel(const MetaRegel&) = delete;
  MetaRegel& operator=(const MetaRegel&) = delete;

  const MetaSchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override { return metaWert<std::string>(entity_, KEY_Name); }
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
  boost::any getWertParams(const std::string& key, const MetaParameter&) const override { return getWert(key); }

  const std::set<const IIdentifier*>& getFeldIdentifier() const { return feldIdentifier_; }

  static IdentifierImpl sammleFeldIdentifier(const MetaDatenartVZApp& owner, const IMetaFeld* feld,
                                             const FeldVerweisDef& eintrag);
  /// The numbers of a comma-separated list; other parts are skipped.
  static std::vector<int> parseIndexListe(std::string_view text);

 private:
  MetaEntity entity_;
  /// In one array, so that the order of their addresses is that of the row.
  std::vector<IdentifierImpl> identifier_;
  std::set<const IIdentifier*> feldIdentifier_;
};

}  // namespace queltorules_30_0
