#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaTabellen.h"

namespace queltorules_30_0 {

class DarstellungsFormat;
class MetaContainer;
class MetaDatenartVZApp;

/// Makes a key's value from its row when it is first asked for, and is therefore not safe for concurrent readers.
class MetaFeld final : public IMetaFeld {
 public:
  /// Keeps copies of what it reads of the row, which may go once the field stands.
  /// std::invalid_argument for an unknown kind of format, boost::bad_lexical_cast for a faulty list of code numbers.
  MetaFeld(const MetaDatenartVZApp* owner, const MetaFeldDef& zeile);
  MetaFeld(const MetaFeld&) = delete;
  MetaFeld& operator=(const MetaFeld&) = delete;
  ~MetaFeld() override;

  const MetaSchluesselMenge& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override { return metaWert<std::string>(*this, KEY_Name); }
  const boost::any& getWert(const std::string& key) const override;
  boost::any getWertParams(const std::string& key, const MetaParameter& params) const override;
  const std::string& getKZ(unsigned long i, unsigned long j) const override { return sucheKennzahl(kz_, i, j); }
  const std::string& getSB(unsigned long i, unsigned long j) const override { return sucheKennzahl(sb_, i, j); }
  std::string convert(const std::string& wert, const DarstellungsInformation& darstellung, bool zurOberflaeche,
                      const IDefdatenSteuernummer* steuernummern) const override;

  /// The value as the target field takes it; std::runtime_error when it cannot be converted or is not valid there.
  std::string transformiereWert(const std::string& wert, const IMetaFeld* ziel, const std::string& konvertierungsart,
                                const std::string& konstante, bool negativeWerteAufNull) const;

  /// Takes over the limits that follow from the field's place, once it has been added to this container.
  void ordneEin(const MetaContainer& container);

  const FeldInfo& getInfo() const { return info_; }
  /// Null in the source of an assignment, which has no containers.
  const MetaContainer* getOberstenContainer() const { return obersterContainer_; }
  std::span<const std::uint32_t> getVordruckPflicht() const;
  /// Whether values can only be checked with the host's tax-number definitions.
  bool istSteuernummerTyp() const;

  /// Reads "1,1,9;2,1,10" and skips items that do not have three parts.
  static Kennzahlen leseKennzahlListe(std::string_view text);
  static bool istFormatSchluessel(std::string_view key);

 private:
  const std::string& getFeldtyp() const;
  void setzeMaxIndices() { info_.maxIndices = berechneMaxIndices(); }
  /// The limit of each enclosing container that has one, outermost first, then the field's own.
  std::vector<long> berechneMaxIndices() const;
  boost::any wertAusZeile(std::string_view key) const;
  boost::any wertAusFormat(std::string_view key) const;
  const std::string& sucheKennzahl(const Kennzahlen& kennzahlen, unsigned long i, unsigned long j) const;

  boost::any validiere(const MetaParameter& params) const;
  std::string transformiere(const MetaParameter& params) const;
  boost::any getLaenge(const std::string& key, const MetaParameter& params) const;
  int berechneLaenge(const DarstellungsInformation& darstellung, std::string_view key) const;
  bool istGueltigImZielfeld(const std::string& wert, const IMetaFeld& ziel) const;
  /// The text of the first finding; nothing for a valid value.
  std::optional<std::string> pruefeWert(const std::string& wert, const IIdentifier& identifier,
                                        const DarstellungsFormat& format,
                                        const IDefdatenSteuernummer* steuernummern) const;
  DarstellungsFormat erzeugeDarstellungsFormat(const DarstellungsInformation& darstellung) const;
  int getVZJahr() const;

  const MetaDatenartVZApp* owner_;
  std::unique_ptr<const IFormatDefinition> format_;
  FeldInfo info_;
  // What else it reads of the row; the texts in the order of the source's table.
  std::vector<std::string> texte_;
  std::vector<std::uint32_t> pflicht_;
  std::vector<std::uint32_t> vordruckPflicht_;
  std::int32_t maxZeile_;
  bool ersteSeiteFeld_;
  bool globalesFeld_;
  bool nutzdatenFeld_;
  const MetaContainer* obersterContainer_ = nullptr;
  Kennzahlen kz_;
  Kennzahlen sb_;
  mutable MetaEntity entity_;
};

}  // namespace queltorules_30_0
