/*
 * Describes a container both as values by key and through typed getters over its own members. The
 * constructor sets what the table row tells, the add methods then collect pointers in the order of
 * the calls, and veroeffentlicheListen ends that phase for the key values. The list of index
 * fields stays current throughout, since addFeld extends it directly.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/IMetaRegel.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaTabellen.h"

namespace queltorules_30_0 {

/// Owns nothing of what is added to it.
class MetaContainer final : public IMetaContainer {
 public:
  explicit MetaContainer(const MetaContainerDef& zeile);
  // The value under KEY_IndexFields is the address of this object's own list, so a copy would
  // point into the original.
  MetaContainer(const MetaContainer&) = delete;
  MetaContainer& operator=(const MetaContainer&) = delete;

  const MetaSchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override { return metaWert<std::string>(entity_, KEY_Name); }
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
  void setWert(const std::string& key, boost::any wert) { entity_.setWert(key, std::move(wert)); }

  void addContainer(const IMetaContainer* kind) { kinder_.push_back(kind); }
  void addFeld(const IMetaFeld* feld);
  void addRegel(const IMetaRegel* regel) { regeln_.push_back(regel); }
  /// Gives the three list keys their values; what is added later does not show in them.
  void veroeffentlicheListen();

  // Stores the text alone; KEY_USBIndexFeld keeps the null pointer from the constructor until
  // setWert replaces it.
  void setUsbIndexFeldName(std::string pfad) { usbIndexFeldName_ = std::move(pfad); }
  const std::string& getUsbIndexFeldName() const { return usbIndexFeldName_; }
  bool hatEinheitlicheKennzahlen() const { return einheitlicheKennzahlen_; }

  const std::string& getPfad() const { return pfad_; }
  /// 0 when the row makes no statement.
  long getMaxIndex() const { return maxIndex_; }
  /// KeinUntersachbereich when there are no sub-areas.
  int getMaxUsb() const { return maxUsb_; }
  // Tells whether the row names index fields, not whether one was added: it can be true while
  // getIndexFelder is still empty.
  bool nenntIndexFelder() const { return !indexFeldNamen_.empty(); }
  const std::vector<const IMetaFeld*>& getIndexFelder() const { return indexFelder_; }

 private:
  bool nenntAlsIndexFeld(const boost::any& name) const;

  MetaEntity entity_;
  std::string pfad_;
  long maxIndex_;
  int maxUsb_;
  std::vector<const IMetaContainer*> kinder_;
  std::vector<const IMetaFeld*> felder_;
  std::vector<const IMetaRegel*> regeln_;
  std::vector<const IMetaFeld*> indexFelder_;
  std::vector<std::string> indexFeldNamen_;
  std::string usbIndexFeldName_;
  bool einheitlicheKennzahlen_;
};

}  // namespace queltorules_30_0
