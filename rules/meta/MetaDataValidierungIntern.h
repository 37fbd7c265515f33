/*
 * Offers the data kind's values as plain C++ types instead of values by key. The getters for its
 * own values mostly cast the held boost::any at the moment of the call, while questions about a
 * name go on to the data kind each time, with no result cached here. The character set is the one
 * piece of state that can change after construction; until setZeichensatz is called it is empty.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/meta/IMetaDataValidierung.h"

namespace queltorules_30_0 {

class MetaContainer;
class MetaDatenartVZApp;

/// The typed facade of a MetaDatenartVZApp, which creates it once its own values stand and owns it.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
 public:
  MetaDataValidierungIntern(const MetaDatenartVZApp& meta, char dezimaltrenner,
                            std::vector<std::string> usbIndexFelderNamen, int vz,
                            boost::gregorian::date vzFuerDatumsErgaenzung, bool datenartFlag);

  void setZeichensatz(const std::vector<bool>& zeichensatz) override { zeichensatz_ = zeichensatz; }
  const std::vector<bool>& getZeichensatz() const override { return zeichensatz_; }
  const std::vector<std::string>& getUsbIndexFelderNamen() const override { return usbIndexFelderNamen_; }
  const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override { return vzFuerDatumsErgaenzung_; }
  const std::string& getAnwendung() const override { return text(anwendung_); }
  const std::string& getDatenart() const override { return text(datenart_); }
  bool istVZbasiert() const override { return vzBasiert_; }
  const std::string& getVZ() const override { return text(vzText_); }
  const std::string& getAppVersion() const override { return text(appVersion_); }
  const std::string& getVersion() const override { return text(version_); }
  char getDezimaltrenner() const override { return dezimaltrenner_; }
  // The year handed to the constructor counts only for a data kind bound to a period: with vz_
  // 2023 and vzBasiert_ false the answer is 2000.
  int getVZJahr() const override { return vzBasiert_ ? vz_ : kJahrOhneVZ; }
  bool getDatenartFlag() const override { return datenartFlag_; }
  // This cast and the one in getSortInfo happen at the call, so boost::bad_any_cast appears here
  // when the data kind lacks the value.
  bool hatIndexFelder() const override { return boost::any_cast<bool>(indexFelder_); }
  const SortInfo& getSortInfo() const override { return boost::any_cast<const SortInfo&>(sortInfo_); }

  const std::string& getPfadName(std::string_view name) const override;
  const std::string& getUniqueName(std::string_view pfad) const override;
  bool istFeld(std::string_view name) const override { return findeFeld(name) != nullptr; }
  bool istContainer(std::string_view pfad) const override;
  const std::vector<long>& getMaxIndices(std::string_view uniqueName) const override;
  int getValidierung(std::string_view uniqueName) const override { return getFeldEindeutig(uniqueName).nummer; }
  const std::vector<const IMetaFeld*>& getIndexFelder(std::string_view containerPfad) const override;
  bool istIndexFeld(std::string_view uniqueName) const override;
  const std::set<const IIdentifier*>& getReferenzierteFeldIdentifier(std::string_view regel) const override;
  int getUsbPosition(std::string_view uniqueName) const override;
  const IFormatDefinition* findeNachName(std::string_view uniqueName) const override;
  int getMaxZeile(std::string_view uniqueName) const override;
  const FeldInfo* findeFeld(std::string_view name) const override;

 private:
  // Casts to a const reference, so the caller gets the string inside the data kind's own value
  // without a copy. An empty value throws boost::bad_any_cast.
  static const std::string& text(const boost::any& wert) { return boost::any_cast<const std::string&>(wert); }

  bool istEindeutigerFeldname(std::string_view name) const;
  // An unknown name throws, so callers read the members of the result directly. findeFeld is the
  // variant for names that may be missing, and it takes paths too.
  const FeldInfo& getFeldEindeutig(std::string_view uniqueName) const;
  const MetaContainer& getContainer(std::string_view pfad) const;

  // The owner, which has to outlive this object; the boost::any references below come from it as
  // well.
  const MetaDatenartVZApp& meta_;
  char dezimaltrenner_;
  std::vector<bool> zeichensatz_;
  std::vector<std::string> usbIndexFelderNamen_;
  int vz_;
  boost::gregorian::date vzFuerDatumsErgaenzung_;
  bool datenartFlag_;
  bool vzBasiert_;
  // The data kind's own values, looked up once. Some may be empty.
  const boost::any& anwendung_;
  const boost::any& datenart_;
  const boost::any& vzText_;
  const boost::any& appVersion_;
  const boost::any& version_;
  const boost::any& indexFelder_;
  const boost::any& sortInfo_;
  std::set<const IIdentifier*> leereIdentifier_;
};

}  // namespace queltorules_30_0
