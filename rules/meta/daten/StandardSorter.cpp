/*
 * Sorts by rebuilding: the flat identifiers become one tree of group instances for each sub-area,
 * the instance lists are put in order and numbered afresh, and the tree is written to a new store
 * under the new indices. A formal check with an empty rule set comes first, and an error count
 * above zero hands the input back.
 */
#include "rules/meta/daten/StandardSorter.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "rules/engine/CheckCommand.h"
#include "rules/engine/IValidatorIntern.h"
#include "rules/meta/daten/DataGroupNode.h"
#include "rules/results/RiloLoggerImpl.h"
#include "rules/values/DatenImpl.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

/// A rule set without rules, for the formal check alone.
class ValidatorInternDummy final : public IValidatorIntern {
 public:
  void init(RuntimeController& /*controller*/) override {}
  void checkAll(RuntimeController& /*controller*/, const ValidierungsModus& /*modus*/) override {}
  void check(RuntimeController& /*controller*/, const ValidierungsModus& /*modus*/,
             const RelevanteFelder& /*relevanteFelder*/) override {}
};

/// Finds or adds an instance; the lists stay ordered by index.
DataGroupNode& instanzVon(DataGroups& gruppen, const std::string& pfad, int index) {
  std::vector<DataGroupNode>& instanzen = gruppen[pfad];
  const auto stelle = std::ranges::lower_bound(instanzen, index, {}, &DataGroupNode::index);
  if (stelle != instanzen.end() && stelle->index == index) return *stelle;
  // The insertion can move other instances of this list, so the returned reference holds until the
  // next insertion into it.
  return *instanzen.insert(stelle, DataGroupNode{pfad, index});
}

// Files one value in the tree: the leading indices choose the group instances, the last one the
// row. For the field /A/B/f with the indices 2, 3, 1 the value lands in instance 2 of /A, there in
// instance 3 of /A/B, and there in row 1 of the field.
void trageEin(DataGroups& wurzel, const IIdentifier& id, const std::string& wert, bool istFeld) {
  const std::string& name = id.getName();
  const std::vector<int>& indizes = id.getIndizes();
  if (indizes.size() < 2) {
    throw std::invalid_argument("Zum Sortieren muss '" + name + "' mindestens zwei Indizes haben.");
  }
  std::size_t ende = name.find('/', 1);
  DataGroupNode* gruppe = &instanzVon(wurzel, name.substr(0, ende), indizes.front());
  for (std::size_t ebene = 1; ebene + 1 < indizes.size(); ++ebene) {
    // After the last slash ende is npos, and npos + 1 would wrap to 0 and start the search over.
    // Capped at the length, the search finds nothing and the whole name is the path.
    ende = name.find('/', std::min(ende, name.size()) + 1);
    gruppe = &instanzVon(gruppe->gruppen, name.substr(0, ende), indizes[ebene]);
  }
  if (istFeld) {
    gruppe->felder[name].zeilen.try_emplace(indizes.back(), wert);
  } else {
    instanzVon(gruppe->gruppen, name, indizes.back()).wert = wert;
  }
}

/// One tree for each sub-area.
std::map<int, DataGroups> baueBaeume(const IDaten& daten, const IMetaDataValidierung& validierung) {
  std::map<int, DataGroups> baeume;
  for (const std::unique_ptr<IDatenIterator> it(daten.getIterator()); it->istGueltig(); it->weiterschalten()) {
    const IIdentifier& id = it->getIdentifier();
    trageEin(baeume[id.getUntersachbereich()], id, daten.getWert(id), validierung.istFeld(id.getName()));
  }
  return baeume;
}

// Groups without sort information keep their numbers, but their subgroups are still visited, as
// those may have their own.
void sortiereBaum(DataGroups& gruppen, const IMetaDataValidierung& validierung) {
  const SortInfo& sortInfo = validierung.getSortInfo();
  for (auto& [pfad, instanzen] : gruppen) {
    if (const auto info = sortInfo.find(pfad); info != sortInfo.end() && !info->second.empty()) {
      const DataGroupNodeComparator ordnung(pfad, info->second, validierung);
      // The list arrives in index order, so instances that compare equal keep their former
      // sequence. If 2, 5, 7 are sorted to 7, 2, 5, they become 1, 2, 3.
      std::ranges::stable_sort(instanzen, std::cref(ordnung));
      int index = 0;
      for (DataGroupNode& instanz : instanzen) instanz.index = ++index;
    }
    for (DataGroupNode& instanz : instanzen) sortiereBaum(instanz.gruppen, validierung);
  }
}

std::vector<int> mit(std::vector<int> indizes, int index) {
  indizes.push_back(index);
  return indizes;
}

void schreibeBaum(const DataGroups& gruppen, const std::vector<int>& praefix, int usb, IDaten& ziel);

// The indices already end with this instance's number, and a field row adds one more: instance 1,
// 2 with row 4 gives 1, 2, 4. Nodes that merely group others have an empty wert, which is not
// written.
void schreibeInstanz(const DataGroupNode& instanz, const std::vector<int>& indizes, int usb, IDaten& ziel) {
  if (!instanz.wert.empty()) ziel.setWert(IdentifierImpl(instanz.name, indizes, usb), instanz.wert);
  for (const auto& [name, feld] : instanz.felder) {
    for (const auto& [zeile, wert] : feld.zeilen) ziel.setWert(IdentifierImpl(name, mit(indizes, zeile), usb), wert);
  }
  schreibeBaum(instanz.gruppen, indizes, usb, ziel);
}

void schreibeBaum(const DataGroups& gruppen, const std::vector<int>& praefix, int usb, IDaten& ziel) {
  for (const auto& [pfad, instanzen] : gruppen) {
    for (const DataGroupNode& instanz : instanzen) schreibeInstanz(instanz, mit(praefix, instanz.index), usb, ziel);
  }
}

// The pointer form of any_cast yields null for another type instead of throwing. The type must
// match exactly, so a DatenImpl* is refused where an IDaten* is asked for.
template <typename T>
T* zeiger(const boost::any& parameter, const char* meldung) {
  if (T* const* wert = boost::any_cast<T*>(&parameter)) return *wert;
  throw std::runtime_error(meldung);
}

}  // namespace

StandardSorter::StandardSorter(IMetaDataValidierung* validierung)
    : validierung_(nichtNull(validierung, "validierung")) {}

IDaten* StandardSorter::sortiere(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) {
  if (validierung_->getSortInfo().empty()) return daten;

  RiloLoggerImpl riloLogger(logger);
  ValidatorInternDummy ohneRegeln;
  CheckCommand(&ohneRegeln, validierung_, &riloLogger, nichtNull(daten, "daten"))
      .pruefeFormal(nichtNull(ergebnis, "ergebnis"));
  if (ergebnis->getAnzahlFehler(WertFehler) + ergebnis->getAnzahlFehler(AuslassungsFehler) > 0) return daten;

  auto sortiert = std::make_unique<DatenImpl>();
  for (auto& [usb, baum] : baueBaeume(*daten, *validierung_)) {
    sortiereBaum(baum, *validierung_);
    schreibeBaum(baum, {}, usb, *sortiert);
  }
  // Deleted last, because the steps before can throw: the caller then still has its data, and the
  // unfinished store is freed.
  delete daten;
  return sortiert.release();
}

const IDaten* sortiereDaten(IMetaDataValidierung* validierung, const MetaParameter& params) {
  if (params.size() < 2) {
    throw std::runtime_error(
        "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional "
        "Logger can be specified.");
  }
  auto* daten = zeiger<IDaten>(params[0], "The first parameter for sorting must be the data to sort (IDaten*).");
  auto* ergebnis =
      zeiger<IErgebnis>(params[1], "The second parameter for sorting must be an IErgebnis* taking possible errors.");
  ILogger* logger = nullptr;
  if (params.size() > 2) {
    logger = zeiger<ILogger>(params[2], "The third parameter for sorting must be a logger (ILogger*).");
  }
  return StandardSorter(validierung).sortiere(daten, ergebnis, logger);
}

}  // namespace queltorules_30_0
