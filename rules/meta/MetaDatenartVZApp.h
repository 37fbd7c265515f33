#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/IMetaContainer.h"
#include "rules/meta/IMetaDataValidierung.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/IMetaRegel.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaLokalePflichtInfo.h"
#include "rules/meta/MetaTabellen.h"
#include "rules/values/TextMap.h"

namespace queltorules_30_0 {

class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaFeld;
class MetaRegel;
class Zuordnungskontext;

/// What the source of an assignment says about itself. The values mean what they do in MetaDatenartDef.
struct QuelldatenartBeschreibung {
  std::string datenart = {};
  std::string langName = {};
  int vz = 0;
  std::string appVersion = {};
  bool vzBasiert = false;
  std::string version = {};
  std::string branchUrsprung = {};
  char dezimaltrenner = '.';
  /// The names of the fields that the assignments read.
  std::set<std::string> referenzierteQuellfelder = {};
};

/// The meta model of a data kind. It owns its containers, fields and rules.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
 public:
  using PflichtInfos = std::vector<MetaLokalePflichtInfo>;

  /// Fields and rules come as null-terminated lists of tables; each of the three pointers may be null for none.
  /// std::invalid_argument for a row whose container is not known.
  MetaDatenartVZApp(const MetaDatenartDef& datenart, const MetaFeldDef* const* felder,
                    const MetaRegelDef* const* regeln, const MetaContainerDef* container);
  /// The source of an assignment, which has nothing but fields. Target and context are not owned.
  MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung, const IMetaDatenartVZApp* ziel,
                    Zuordnungskontext* kontext, const MetaFeldDef* const* felder);
  MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
  MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
  ~MetaDatenartVZApp() override;

  const MetaSchluesselMenge& getSchluessel() const override { return schluessel_; }
  const std::string& getName() const override { return name_; }
  const boost::any& getWert(const std::string& key) const override;
  boost::any getWertParams(const std::string& key, const MetaParameter& params) const override;

  /// These two take ownership, and release the one they replace.
  void setXMLReader(const IXMLReader* reader);
  void setXMLWriter(const IXMLWriter* writer);
  /// Copies the lists; std::invalid_argument for null.
  void setPflichtInfos(const PflichtInfos* additivPflichtfelder, const PflichtInfos* additivPflichtmengen,
                       const PflichtInfos* vordruckPflichtfelder, const PflichtInfos* vordruckPflichtmengen);

  /// The typed facade; never null.
  IMetaDataValidierung* getMetaDataValidierung() const { return validierung_.get(); }

  // Null for what the data kind does not have.
  const MetaContainer* getContainer(std::string_view pfad) const;
  /// By path when the name begins with "/", else by unique name.
  const MetaFeld* getFeld(std::string_view name) const;
  const MetaFeld* getFeldNachUniqueName(std::string_view uniqueName) const;
  /// By unique name; where field names are unique, by way of that field's path.
  const MetaFeld* getFeldEindeutig(std::string_view uniqueName) const;
  const MetaFeld* getFeldNachPfad(std::string_view pfad) const;
  const MetaFeld* getFeldNachNummer(int nummer) const;
  /// By path, else by name.
  const MetaRegel* getRegel(std::string_view name) const;
  const MetaRegel* getRegelNachPfad(std::string_view pfad) const;
  const MetaRegel* getRegelNachName(std::string_view name) const;

  /// The table from the field with that path to the target field of that name; empty when there is none.
  WertZuordnung getWertZuordnung(const std::string& quellPfad, const std::string& zielName) const;

  /// Takes a set of identifiers, a std::set<const IIdentifier*> or an IdentifierMenge, and gives the set of the same
  /// kind that is mandatory with it, as new identifiers that the caller must delete. Empty for unusable identifiers,
  /// std::runtime_error for a parameter of another type.
  boost::any getPflichtFelder(const MetaParameter& params) const;
  /// Takes two sets of either kind and gives a bool: whether giving the second, which must be part of the first, makes
  /// the first mandatory. Empty when the sets do not belong together; std::invalid_argument for an unknown field.
  boost::any pruefePflichtmengen(const MetaParameter& params) const;

 private:
  using Menge = MetaLokalePflichtInfo::Menge;

  void leseContainer(const MetaContainerDef& zeile);
  MetaFeld& erzeugeFeld(const MetaFeldDef& zeile);
  void leseFeld(const MetaFeldDef& zeile);
  void leseRegel(const MetaRegelDef& zeile);
  MetaContainer& elternContainer(std::string_view pfad);
  void veroeffentlicheContainer();
  void speichereStammdaten(const MetaDatenartDef& datenart);
  void ergaenzeSchluessel(bool zuordnungsKennzeichen);

  void pruefeQuelldatenart(const std::string& key) const;

  std::span<const MetaLokalePflichtInfo> getPflichtInfos(const char* key) const;
  Menge sammlePflichtFelder(const Menge& angegeben) const;
  Menge getGlobaleVordruckPflichtFelder() const;
  Menge getVordruckPflichtFelder(std::string_view containerName, int ersterIndex, int usb) const;
  bool istPflichtmenge(const Menge& menge, const Menge& angegeben) const;
  bool machtVordruckZurPflicht(const Menge& angegeben, const std::string& containerName) const;

  std::string name_;
  MetaEntity entity_;
  MetaSchluesselMenge schluessel_;
  bool quelldatenart_;
  bool feldnamenEindeutig_ = false;
  Zuordnungskontext* zuordnungskontext_ = nullptr;

  std::vector<std::unique_ptr<MetaContainer>> container_;
  std::vector<std::unique_ptr<MetaFeld>> felder_;
  std::vector<std::unique_ptr<MetaRegel>> regeln_;
  TextMap<MetaContainer*> containerNachPfad_;
  std::map<int, const MetaFeld*> felderNachNummer_;
  TextMap<const MetaFeld*> felderNachPfad_;
  TextMap<const MetaFeld*> felderNachUniqueName_;
  TextMap<const MetaRegel*> regelnNachPfad_;
  TextMap<const MetaRegel*> regelnNachName_;
  TextMap<WertZuordnung> wertZuordnungen_;
  std::vector<const MetaFeld*> pflichtFelder_;

  std::unique_ptr<IMetaDataValidierung> validierung_;
  std::unique_ptr<const IXMLWriter> writer_;
  std::unique_ptr<const IXMLReader> reader_;
};

}  // namespace queltorules_30_0
