#pragma once

#include <string>

#include "rules/meta/MetaDatenartVZApp.h"

namespace tamo_ustva_2017 {

/// The meta model of UStVA 2017, with its S-XML reader and writer, mandatory fields and permitted characters.
class Meta_tamo_ustva_2017 final : public queltorules_30_0::IMetaDatenartVZApp {
 public:
  const queltorules_30_0::MetaSchluesselMenge& getSchluessel() const override { return modell_.getSchluessel(); }
  const std::string& getName() const override { return modell_.getName(); }
  const boost::any& getWert(const std::string& key) const override { return modell_.getWert(key); }
  boost::any getWertParams(const std::string& key, const queltorules_30_0::MetaParameter& params) const override {
    return modell_.getWertParams(key, params);
  }

  /// Never null.
  queltorules_30_0::IMetaDataValidierung* getMetaDataValidierung() const { return modell_.getMetaDataValidierung(); }

 private:
  friend Meta_tamo_ustva_2017* getMetaDatenartVZApp();
  Meta_tamo_ustva_2017();

  queltorules_30_0::MetaDatenartVZApp modell_;
};

/// The only instance, built on first use.
Meta_tamo_ustva_2017* getMetaDatenartVZApp();

}  // namespace tamo_ustva_2017
