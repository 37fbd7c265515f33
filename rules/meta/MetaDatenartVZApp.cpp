// Building the model from its tables, and the look-ups.

#include "rules/meta/MetaDatenartVZApp.h"

#include <stdexcept>
#include <utility>

#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaRegel.h"
#include "rules/meta/MetaSchluessel.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Pfade.h"
#include "rules/xml/IXMLReader.h"
#include "rules/xml/IXMLWriter.h"

namespace queltorules_30_0 {
namespace {

// There are two terminators: a null pointer ends the list of tables, and a row without a path ends
// each table. That last row is not passed to lese. Tables with 3 and 2 rows give five calls; a
// null list gives none.
template <typename Zeile, typename Leser>
void fuerJedeZeile(const Zeile* const* tabellen, Leser lese) {
  for (; tabellen && *tabellen; ++tabellen) {
    for (const Zeile* zeile = *tabellen; zeile->pfad; ++zeile) lese(*zeile);
  }
}

// Works only for tables whose values are pointers, because a missing key is answered with nullptr.
// A reference or a default value needs its own look-up, as in getWertZuordnung().
template <typename Tabelle, typename Schluessel>
typename Tabelle::mapped_type finde(const Tabelle& tabelle, Schluessel schluessel) {
  const auto eintrag = tabelle.find(schluessel);
  return eintrag == tabelle.end() ? nullptr : eintrag->second;
}

// The range is checked before the cast, because the conversion would wrap: 67560 would silently
// become 2024. Years that fit the type but not the calendar, such as 0, are refused by the date
// itself, also with bad_year.
boost::gregorian::date ersterJanuar(int jahr) {
  if (!std::in_range<unsigned short>(jahr)) throw boost::gregorian::bad_year();
  return {static_cast<unsigned short>(jahr), 1, 1};
}

SortInfo leseSortInfo(const SortInfoDef* zeile) {
  SortInfo info;
  for (; zeile && zeile->schluessel; ++zeile) {
    // The entry is created even if the row lists no fields. A key that occurs in several rows
    // collects their fields in one list, in table order.
    auto& sortierung = info[zeile->schluessel];
    for (const auto* feld = zeile->felder; feld && feld->feld; ++feld) {
      sortierung.emplace_back(feld->feld, SortOrder{feld->reihenfolge});
    }
  }
  return info;
}

std::set<std::string> leseNamen(const char* const* texte) {
  std::set<std::string> namen;
  MetaEntity::fuelleSchluesselMenge(&namen, texte);
  return namen;
}

/// The result points into both arguments.
MetaDatenartDef alsZeile(const QuelldatenartBeschreibung& quelle, const IMetaDatenartVZApp& ziel) {
  // The description lacks four of the values, so they are taken from the target. The source
  // therefore carries the target's KEY_Anwendung and KEY_QRVersion in its own name.
  const auto vomZiel = [&](const char* key) { return metaWert<std::string>(ziel, key).c_str(); };
  return {.qrVersion = vomZiel(IMetaDatenartVZApp::KEY_QRVersion),
          .dezimaltrenner = quelle.dezimaltrenner,
          .datenart = quelle.datenart.c_str(),
          .langName = quelle.langName.c_str(),
          .vz = quelle.vz,
          .appVersion = quelle.appVersion.c_str(),
          .anwendung = vomZiel(IMetaDatenartVZApp::KEY_Anwendung),
          .version = quelle.version.c_str(),
          .branchUrsprung = quelle.branchUrsprung.c_str(),
          .vzBasiert = quelle.vzBasiert,
          .qrServletname = vomZiel(IMetaDatenartVZApp::KEY_QRServletname),
          .qrHostname = vomZiel(IMetaDatenartVZApp::KEY_QRHostname)};
}

}  // namespace

// The steps build on each other: containers must exist before fields and rules are attached, and
// the lists are published after that. The year is converted first, so an impossible one throws
// before any table is read.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartDef& datenart, const MetaFeldDef* const* felder,
                                     const MetaRegelDef* const* regeln, const MetaContainerDef* container)
    : entity_(&datenartSchluessel()),
      quelldatenart_(datenart.quelldatenart),
      feldnamenEindeutig_(datenart.feldnamenEindeutig) {
  const auto datum = ersterJanuar(datenart.vzFuerDatumsErgaenzung);
  // The rows must list a container before the containers inside it, because leseContainer() looks
  // up the parent at once.
  for (; container && container->pfad; ++container) leseContainer(*container);
  fuerJedeZeile(felder, [this](const auto& zeile) { leseFeld(zeile); });
  fuerJedeZeile(regeln, [this](const auto& zeile) { leseRegel(zeile); });
  veroeffentlicheContainer();

  speichereStammdaten(datenart);
  entity_.setWert(KEY_VZFuerDatumsErgaenzung, datum);
  entity_.setWert(KEY_ApplikationsBedingungen, leseNamen(datenart.applikationsBedingungen));
  entity_.setWert(KEY_SortInfo, leseSortInfo(datenart.sortInfo));
  // This needs KEY_UsbIndexFelderNamen, which veroeffentlicheContainer() has stored by now. Until
  // here validierung_ is null, so no earlier step may use it.
  validierung_ = std::make_unique<MetaDataValidierungIntern>(
      *this, datenart.dezimaltrenner, metaWert<std::vector<std::string>>(entity_, KEY_UsbIndexFelderNamen), datenart.vz,
      datum, quelldatenart_);
  ergaenzeSchluessel(datenart.zuordnungsKennzeichen);
}

MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung, const IMetaDatenartVZApp* ziel,
                                     Zuordnungskontext* kontext, const MetaFeldDef* const* felder)
    : entity_(&datenartSchluessel()), quelldatenart_(true), zuordnungskontext_(kontext) {
  const auto datenart = alsZeile(beschreibung, *nichtNull(ziel, "ziel"));
  // Uses erzeugeFeld() and not leseFeld(): there are no containers to attach to, so a path needs
  // no known parent, and pflichtFelder_ stays empty.
  fuerJedeZeile(felder, [this](const auto& zeile) { erzeugeFeld(zeile); });

  speichereStammdaten(datenart);
  entity_.setWert(KEY_ZielDatenart, ziel);
  entity_.setWert(KEY_ZuordnungReferenzierteQuellfelder, beschreibung.referenzierteQuellfelder);
  // A vz of 0 means that none is given; the year for completing dates then comes from the default
  // of the row.
  const auto datum = ersterJanuar(datenart.vz != 0 ? datenart.vz : datenart.vzFuerDatumsErgaenzung);
  validierung_ = std::make_unique<MetaDataValidierungIntern>(*this, datenart.dezimaltrenner, std::vector<std::string>(),
                                                             datenart.vz, datum, quelldatenart_);
  // The argument has no effect here, since ergaenzeSchluessel() returns for a source kind before
  // it reads it.
  ergaenzeSchluessel(false);
}

// Defined here because the header only declares the container, field, rule, reader and writer
// classes, and unique_ptr needs the complete types to delete them.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::leseContainer(const MetaContainerDef& zeile) {
  // The vector owns the container and the maps hold plain pointers. These stay valid while the
  // vector grows, because only the unique_ptr moves and not the object.
  auto& container = *container_.emplace_back(std::make_unique<MetaContainer>(zeile));
  containerNachPfad_[zeile.pfad] = &container;
  // A path without a parent part marks a top-level container. Only there is the index field of the
  // row taken over; for nested containers it is ignored.
  if (pfadOhneLetztenTeil(zeile.pfad).empty()) {
    container.setUsbIndexFeldName(tabellenText(zeile.usbIndexFeld));
  } else {
    elternContainer(zeile.pfad).addContainer(&container);
  }
}

MetaFeld& MetaDatenartVZApp::erzeugeFeld(const MetaFeldDef& zeile) {
  auto& feld = *felder_.emplace_back(std::make_unique<MetaFeld>(this, zeile));
  // Duplicates are treated differently: emplace keeps the first field of a number, while the
  // assignments below let the last field of a name or path win. Both fields stay owned by felder_
  // either way.
  felderNachNummer_.emplace(zeile.nummer, &feld);
  felderNachUniqueName_[feld.getInfo().uniqueName] = &feld;
  felderNachPfad_[feld.getInfo().pfad] = &feld;
  return feld;
}

void MetaDatenartVZApp::leseFeld(const MetaFeldDef& zeile) {
  // The parent is looked up first, so a row with an unknown container throws before a field is
  // created.
  auto& container = elternContainer(zeile.pfad);
  auto& feld = erzeugeFeld(zeile);
  container.addFeld(&feld);
  feld.ordneEin(container);
  // Either mark is enough, the flag or a count other than 0. getGlobaleVordruckPflichtFelder()
  // sees only the fields collected here.
  if (zeile.pflichtfeld || zeile.pflichtAnzahl != 0) pflichtFelder_.push_back(&feld);
}

void MetaDatenartVZApp::leseRegel(const MetaRegelDef& zeile) {
  // The rule receives a model that is still being built: containers and fields are present, but
  // name_ is empty, validierung_ is null and the master data is not stored yet.
  const auto& regel = *regeln_.emplace_back(std::make_unique<MetaRegel>(*this, zeile));
  regelnNachName_[regel.getName()] = &regel;
  regelnNachPfad_[zeile.pfad] = &regel;
  elternContainer(zeile.pfad).addRegel(&regel);
}

MetaContainer& MetaDatenartVZApp::elternContainer(std::string_view pfad) {
  auto* container = finde(containerNachPfad_, pfadOhneLetztenTeil(pfad));
  if (!container) throw std::invalid_argument("Der Container von <" + std::string(pfad) + "> ist nicht definiert");
  return *container;
}

// Must run after all fields and rules are attached: it resolves index fields by path and has each
// container publish its lists. The order of the container table carries over to the published
// lists of top-level containers and index names.
void MetaDatenartVZApp::veroeffentlicheContainer() {
  std::vector<const IMetaContainer*> oberste;
  std::vector<std::string> usbIndexFelderNamen;
  bool indexFelder = false;
  for (const auto& container : container_) {
    if (pfadOhneLetztenTeil(container->getPfad()).empty()) oberste.push_back(container.get());
    if (const auto& pfad = container->getUsbIndexFeldName(); !pfad.empty()) {
      usbIndexFelderNamen.push_back(letzterPfadteil(pfad));
      // The cast makes the any hold the interface's pointer type, which is what callers extract. A
      // path without a field stores a null pointer.
      container->setWert(IMetaContainer::KEY_USBIndexFeld, static_cast<const IMetaFeld*>(getFeldNachPfad(pfad)));
    }
    // One container that names index fields is enough to set the flag for the whole data kind.
    indexFelder = indexFelder || container->nenntIndexFelder();
    container->veroeffentlicheListen();
  }
  entity_.setWert(KEY_ContainerListe, std::move(oberste));
  entity_.setWert(KEY_UsbIndexFelderNamen, std::move(usbIndexFelderNamen));
  entity_.setWert(KEY_IndexFields, indexFelder);
}

void MetaDatenartVZApp::speichereStammdaten(const MetaDatenartDef& datenart) {
  const auto vz = std::to_string(datenart.vz);
  const auto appVersion = tabellenText(datenart.appVersion);
  // The third part depends on vzBasiert: with vz 2024 and appVersion "7" the name contains 2024 if
  // it is set, otherwise 7.
  name_ = tabellenText(datenart.anwendung) + "_" + tabellenText(datenart.datenart) + "_" +
          (datenart.vzBasiert ? vz : appVersion) + "_" + tabellenText(datenart.qrVersion);

  entity_.setWert(KEY_Datenart, tabellenText(datenart.datenart));
  entity_.setWert(KEY_LangName, tabellenText(datenart.langName));
  entity_.setWert(KEY_Anwendung, tabellenText(datenart.anwendung));
  entity_.setWert(KEY_Version, tabellenText(datenart.version));
  entity_.setWert(KEY_BranchUrsprung, tabellenText(datenart.branchUrsprung));
  entity_.setWert(KEY_QRVersion, tabellenText(datenart.qrVersion));
  entity_.setWert(KEY_QRServletname, tabellenText(datenart.qrServletname));
  entity_.setWert(KEY_QRHostname, tabellenText(datenart.qrHostname));
  entity_.setWert(KEY_Dezimaltrenner, datenart.dezimaltrenner);
  entity_.setWert(KEY_VZbasiert, datenart.vzBasiert);
  entity_.setWert(KEY_Feldnamen_Eindeutig, datenart.feldnamenEindeutig);
  entity_.setWert(KEY_Teilgenerierung, datenart.teilgenerierung);
  entity_.setWert(KEY_MitOberflaeche, datenart.mitOberflaeche);
  entity_.setWert(KEY_Jahressteuer, datenart.jahressteuer);
  // The values 0, empty and -1 stand for "not given", and their keys are then left unset instead
  // of storing the placeholder. KEY_MaxAnzahlUSB is held as long, so it must be extracted as long.
  if (datenart.vz != 0) entity_.setWert(KEY_VZ, vz);
  if (!appVersion.empty()) entity_.setWert(KEY_AppVersion, appVersion);
  if (datenart.maxAnzahlUSB != -1) entity_.setWert(KEY_MaxAnzahlUSB, long{datenart.maxAnzahlUSB});
  // A copy with interface pointers, taken now. Fields created after this call would be found by
  // the look-ups but be missing under KEY_Felder.
  entity_.setWert(KEY_Felder,
                  std::map<std::string, const IMetaFeld*>(felderNachUniqueName_.begin(), felderNachUniqueName_.end()));
  // Stores typed null pointers, so both keys hold a value that can be extracted before a reader or
  // writer is set.
  setXMLReader(nullptr);
  setXMLWriter(nullptr);
}

// Decides only what getSchluessel() lists; getWert() does not consult it. A source kind keeps the
// full set, another kind loses two keys, and without zuordnungsKennzeichen three more.
void MetaDatenartVZApp::ergaenzeSchluessel(bool zuordnungsKennzeichen) {
  schluessel_ = datenartSchluessel();
  if (quelldatenart_) return;
  for (const char* key : {KEY_ZuordnungReferenzierteQuellfelder, KEY_ZuordnungBenoetigteZielFelder})
    schluessel_.erase(key);
  if (zuordnungsKennzeichen) return;
  for (const char* key : {KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten}) schluessel_.erase(key);
}

void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
  // Setting the same reader again must not reach reset(), which would delete the object and keep
  // its dangling pointer. The pointer in entity_ does not own and has to be updated together with
  // reader_.
  if (reader != reader_.get()) reader_.reset(reader);
  entity_.setWert(KEY_XMLReader, reader);
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
  if (writer != writer_.get()) writer_.reset(writer);
  entity_.setWert(KEY_XMLWriter, writer);
}

const MetaContainer* MetaDatenartVZApp::getContainer(std::string_view pfad) const {
  return finde(containerNachPfad_, pfad);
}

const MetaFeld* MetaDatenartVZApp::getFeld(std::string_view name) const {
  return name.starts_with('/') ? getFeldNachPfad(name) : getFeldNachUniqueName(name);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachUniqueName(std::string_view uniqueName) const {
  return finde(felderNachUniqueName_, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::getFeldEindeutig(std::string_view uniqueName) const {
  const auto* feld = getFeldNachUniqueName(uniqueName);
  // Without a match null is returned before the path is read. In a source kind the flag stays
  // false, so the field found by name is the answer.
  return feld && feldnamenEindeutig_ ? getFeldNachPfad(feld->getInfo().pfad) : feld;
}

const MetaFeld* MetaDatenartVZApp::getFeldNachPfad(std::string_view pfad) const { return finde(felderNachPfad_, pfad); }

const MetaFeld* MetaDatenartVZApp::getFeldNachNummer(int nummer) const { return finde(felderNachNummer_, nummer); }

const MetaRegel* MetaDatenartVZApp::getRegel(std::string_view name) const {
  // Unlike getFeld() this does not look at the first character: any text is tried as a path first,
  // so a path wins over an equal rule name.
  const auto* regel = getRegelNachPfad(name);
  return regel ? regel : getRegelNachName(name);
}

const MetaRegel* MetaDatenartVZApp::getRegelNachPfad(std::string_view pfad) const {
  return finde(regelnNachPfad_, pfad);
}

const MetaRegel* MetaDatenartVZApp::getRegelNachName(std::string_view name) const {
  return finde(regelnNachName_, name);
}

WertZuordnung MetaDatenartVZApp::getWertZuordnung(const std::string& quellPfad, const std::string& zielName) const {
  // Both parts form one key, joined by a semicolon; whoever fills the table must build it in the
  // same order. The result is a copy.
  const auto eintrag = wertZuordnungen_.find(quellPfad + ";" + zielName);
  return eintrag == wertZuordnungen_.end() ? WertZuordnung() : eintrag->second;
}

}  // namespace queltorules_30_0
