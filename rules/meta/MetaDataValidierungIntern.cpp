/*
 * Answers typed questions about fields, containers and rules by looking them up in the data kind
 * and reading the FeldInfo that a field carries. The look-ups fall into two groups: those that go
 * through definiert throw std::invalid_argument for an unknown name, while the others have a
 * neutral answer such as null, an empty set, 0 or KeinUntersachbereich. The constructor looks up
 * the data kind's own values once and keeps references to them, so the data kind has to outlive
 * this object.
 */
#include "rules/meta/MetaDataValidierungIntern.h"

#include <stdexcept>
#include <utility>

#include "rules/engine/QueltoRulesException.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaRegel.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

// Returns a reference so that callers can chain on the result; the name is copied into a string
// for the message only when the look-up has failed.
template <typename T>
const T& definiert(const T* objekt, const char* art, std::string_view name) {
  if (!objekt) throw std::invalid_argument(art + (" <" + std::string(name)) + "> in Regelmenge nicht definiert");
  return *objekt;
}

}  // namespace

// Only the flag under KEY_VZbasiert is unpacked here, so a data kind without it fails with
// boost::bad_any_cast at once; a missing value among the others shows first when its getter is
// called.
MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& meta, char dezimaltrenner,
                                                     std::vector<std::string> usbIndexFelderNamen, int vz,
                                                     boost::gregorian::date vzFuerDatumsErgaenzung, bool datenartFlag)
    : meta_(meta),
      dezimaltrenner_(dezimaltrenner),
      usbIndexFelderNamen_(std::move(usbIndexFelderNamen)),
      vz_(vz),
      vzFuerDatumsErgaenzung_(vzFuerDatumsErgaenzung),
      datenartFlag_(datenartFlag),
      vzBasiert_(metaWert<bool>(meta, IMetaDatenartVZApp::KEY_VZbasiert)),
      anwendung_(meta.getWert(IMetaDatenartVZApp::KEY_Anwendung)),
      datenart_(meta.getWert(IMetaDatenartVZApp::KEY_Datenart)),
      vzText_(meta.getWert(IMetaDatenartVZApp::KEY_VZ)),
      appVersion_(meta.getWert(IMetaDatenartVZApp::KEY_AppVersion)),
      version_(meta.getWert(IMetaDatenartVZApp::KEY_Version)),
      indexFelder_(meta.getWert(IMetaDatenartVZApp::KEY_IndexFields)),
      sortInfo_(meta.getWert(IMetaDatenartVZApp::KEY_SortInfo)) {}

bool MetaDataValidierungIntern::istEindeutigerFeldname(std::string_view name) const {
  return meta_.getFeldEindeutig(name) != nullptr;
}

const FeldInfo& MetaDataValidierungIntern::getFeldEindeutig(std::string_view uniqueName) const {
  return definiert(meta_.getFeldEindeutig(uniqueName), "Feld", uniqueName).getInfo();
}

const MetaContainer& MetaDataValidierungIntern::getContainer(std::string_view pfad) const {
  return definiert(meta_.getContainer(pfad), "Container", pfad);
}

const FeldInfo* MetaDataValidierungIntern::findeFeld(std::string_view name) const {
  const auto* feld = meta_.getFeld(name);
  return feld ? &feld->getInfo() : nullptr;
}

const std::string& MetaDataValidierungIntern::getPfadName(std::string_view name) const {
  // A field's unique name wins over an equal container path. An unknown name ends in the container
  // look-up, so the message then speaks of a container.
  return istEindeutigerFeldname(name) ? getFeldEindeutig(name).pfad : getContainer(name).getPfad();
}

const std::string& MetaDataValidierungIntern::getUniqueName(std::string_view pfad) const {
  return definiert(findeFeld(pfad), "Feld", pfad).uniqueName;
}

bool MetaDataValidierungIntern::istContainer(std::string_view pfad) const {
  return meta_.getContainer(pfad) != nullptr;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(std::string_view uniqueName) const {
  const auto& maxIndices = getFeldEindeutig(uniqueName).maxIndices;
  // The fields of an assignment's source have none, and fail like every other missing value.
  if (maxIndices.empty()) throw boost::bad_any_cast();
  return maxIndices;
}

const std::vector<const IMetaFeld*>& MetaDataValidierungIntern::getIndexFelder(std::string_view containerPfad) const {
  return getContainer(containerPfad).getIndexFelder();
}

bool MetaDataValidierungIntern::istIndexFeld(std::string_view uniqueName) const {
  if (istEindeutigerFeldname(uniqueName)) return getFeldEindeutig(uniqueName).istIndexFeld;
  // Called for its exception alone: a known container path passes and gives false, an unknown name
  // throws.
  definiert(meta_.getContainer(uniqueName), "Container", uniqueName);
  return false;
}

const std::set<const IIdentifier*>& MetaDataValidierungIntern::getReferenzierteFeldIdentifier(
    std::string_view regel) const {
  const auto* gefunden = meta_.getRegel(regel);
  // The empty set is a member because a reference is returned, which a temporary would leave
  // dangling.
  return gefunden ? gefunden->getFeldIdentifier() : leereIdentifier_;
}

int MetaDataValidierungIntern::getUsbPosition(std::string_view uniqueName) const {
  const auto* feld = meta_.getFeldNachUniqueName(uniqueName);
  return feld ? feld->getInfo().maxUsb : KeinUntersachbereich;
}

const IFormatDefinition* MetaDataValidierungIntern::findeNachName(std::string_view uniqueName) const {
  const auto* feld = meta_.getFeldNachUniqueName(uniqueName);
  return feld ? feld->getInfo().format : nullptr;
}

int MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
  const auto* feld = meta_.getFeldNachUniqueName(uniqueName);
  return feld ? feld->getInfo().maxZeile : 0;
}

void wirfMetaValidatorException(const IMetaDataValidierung* meta, const std::string& meldung) {
  // For a data kind without a period, jahr carries the application version. If the chosen value is
  // missing, the getter of MetaDataValidierungIntern throws boost::bad_any_cast and the
  // ValidatorException is not built.
  const auto& jahr = nichtNull(meta, "meta")->istVZbasiert() ? meta->getVZ() : meta->getAppVersion();
  throw ValidatorException(meta->getAnwendung(), jahr, meta->getDatenart(), meldung);
}

}  // namespace queltorules_30_0
