// What a MetaDatenartVZApp says about mandatory fields.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <typeinfo>

#include "rules/meta/ContainerAuswahl.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

using Menge = MetaLokalePflichtInfo::Menge;
/// How the callers of the keys hold their identifiers.
using ZeigerMenge = std::set<const IIdentifier*>;

constexpr const char* kZweiParameter = "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein";

constexpr const char* kOhneIdentifier = "Eine Menge von Identifiern enthaelt einen Nullzeiger.";

// The tables of mandatory fields are compared by unique name, so names are converted before
// anything is evaluated. Two identifiers that become equal by this, such as one given by path and
// one by unique name, merge into one entry.
Menge mitUniqueNamen(const IdentifierMenge& felder, const IMetaDataValidierung& meta) {
  Menge menge;
  for (const IIdentifier* feld : felder) {
    if (!feld) throw std::runtime_error(kOhneIdentifier);
    menge.emplace(meta.getUniqueName(feld->getName()), feld->getIndizes(), feld->getUntersachbereich());
  }
  return menge;
}

/// Takes either kind of set, and reads both in the order of their values, so that the unknown field that an error
/// names does not depend on addresses; boost::bad_any_cast for anything else.
Menge mitUniqueNamen(const boost::any& parameter, const IMetaDataValidierung& meta) {
  if (const auto* menge = boost::any_cast<IdentifierMenge>(&parameter)) return mitUniqueNamen(*menge, meta);
  const auto& menge = boost::any_cast<const ZeigerMenge&>(parameter);
  // Null is looked for before the pointers move into the set that orders them by value.
  if (menge.contains(nullptr)) throw std::runtime_error(kOhneIdentifier);
  return mitUniqueNamen(IdentifierMenge(menge.begin(), menge.end()), meta);
}

/// The caller owns the new identifiers.
template <typename Zeiger>
Zeiger mitPfaden(const Menge& menge, const IMetaDataValidierung& meta) {
  // Everything that can fail for a name is done before the first identifier is handed out.
  Menge umbenannt;
  for (const auto& feld : menge) {
    umbenannt.emplace(meta.getPfadName(feld.getName()), feld.getIndizes(), feld.getUntersachbereich());
  }
  // Identifiers that became equal through renaming have already merged in umbenannt, so only one
  // clone is made for them.
  Zeiger kopien;
  for (const auto& feld : umbenannt) kopien.insert(feld.clone());
  return kopien;
}

// Takes the first sub-area in set order and skips entries without one: {none, 2, 2} gives 2. A set
// without any sub-area, or an empty one, gives KeinUntersachbereich.
int ersterUntersachbereich(const Menge& menge) {
  for (const auto& feld : menge) {
    if (feld.getUntersachbereich() != KeinUntersachbereich) return feld.getUntersachbereich();
  }
  return KeinUntersachbereich;
}

/// Not empty, and within one sub-area.
bool istAuswertbar(const Menge& menge) {
  // Entries without a sub-area fit every other: {none, 2} can be evaluated, while {2, 3} cannot,
  // because usb is 2 and the entry with 3 differs.
  const int usb = ersterUntersachbereich(menge);
  return !menge.empty() && std::ranges::all_of(menge, [&](const auto& feld) {
    return feld.getUntersachbereich() == usb || feld.getUntersachbereich() == KeinUntersachbereich;
  });
}

/// All values of the field in one instance of its top-level container.
IdentifierImpl inInstanz(const MetaFeld& feld, int instanz, int usb) {
  // One index per level, open except for the first: a field with three levels and instance 2 gives
  // {2, any, any}. A field without index levels makes at(0) throw std::out_of_range.
  std::vector<int> indizes(feld.getInfo().maxIndices.size(), BeliebigerIndex);
  indizes.at(0) = instanz;
  return {feld.getInfo().uniqueName, std::move(indizes), usb};
}

// Compares name, first index and last index, but neither the levels between nor the sub-area: {1,
// 4, 2} matches {1, 7, 2}. BeliebigerIndex is no wildcard here and equals only itself. Since at(0)
// runs before back(), an empty index list throws and never reaches back().
bool gleicheAeussereIndizes(const IIdentifier& a, const IIdentifier& b) {
  const auto& x = a.getIndizes();
  const auto& y = b.getIndizes();
  return a.getName() == b.getName() && x.at(0) == y.at(0) && x.back() == y.back();
}

}  // namespace

// The four lists share one type, so the compiler accepts them in any order; only the position
// decides under which key a list is stored and later read by getPflichtInfos().
void MetaDatenartVZApp::setPflichtInfos(const PflichtInfos* additivPflichtfelder,
                                        const PflichtInfos* additivPflichtmengen,
                                        const PflichtInfos* vordruckPflichtfelder,
                                        const PflichtInfos* vordruckPflichtmengen) {
  entity_.setWert(KEY_AdditivPflichtfeld, *nichtNull(additivPflichtfelder, "additivPflichtfelder"));
  entity_.setWert(KEY_AdditivPflichtmenge, *nichtNull(additivPflichtmengen, "additivPflichtmengen"));
  entity_.setWert(KEY_VordruckPflichtfeld, *nichtNull(vordruckPflichtfelder, "vordruckPflichtfelder"));
  entity_.setWert(KEY_VordruckPflichtmenge, *nichtNull(vordruckPflichtmengen, "vordruckPflichtmengen"));
}

// The span points into the list held by entity_ and must not be kept across a call of
// setPflichtInfos(). A key without such a list gives an empty span, so the loops over it do
// nothing.
std::span<const MetaLokalePflichtInfo> MetaDatenartVZApp::getPflichtInfos(const char* key) const {
  if (const auto* infos = boost::any_cast<PflichtInfos>(&entity_.getWert(key))) return *infos;
  return {};
}

Menge MetaDatenartVZApp::getGlobaleVordruckPflichtFelder() const {
  Menge menge;
  for (const auto* feld : pflichtFelder_) {
    for (const int instanz : feld->getVordruckPflicht()) menge.insert(inInstanz(*feld, instanz, KeinUntersachbereich));
  }
  return menge;
}

// Unlike the global variant this searches all of felder_. An open ersterIndex keeps every listed
// instance; a fixed one keeps the matching instances and pins open ones to itself. With
// ersterIndex 3, the instances {1, 3} give 3, and an open instance gives 3 too.
Menge MetaDatenartVZApp::getVordruckPflichtFelder(std::string_view containerName, int ersterIndex, int usb) const {
  Menge menge;
  for (const auto& feld : felder_) {
    const auto* container = feld->getOberstenContainer();
    if (!container || container->getName() != containerName) continue;
    for (const int instanz : feld->getVordruckPflicht()) {
      if (ersterIndex == BeliebigerIndex) {
        menge.insert(inInstanz(*feld, instanz, usb));
      } else if (instanz == BeliebigerIndex || instanz == ersterIndex) {
        menge.insert(inInstanz(*feld, ersterIndex, usb));
      }
    }
  }
  return menge;
}

Menge MetaDatenartVZApp::sammlePflichtFelder(const Menge& angegeben) const {
  const IdentifierKontext kontext(angegeben, *this);
  const int usb = kontext.getUntersachbereich();
  // The first container name may be read only because istEinzigerContainer() holds. Identifiers
  // from several containers get the global requirements instead.
  Menge pflicht = kontext.istEinzigerContainer()
                      ? getVordruckPflichtFelder(*kontext.getContainerNamen().begin(), kontext.getErsterIndex(), usb)
                      : getGlobaleVordruckPflichtFelder();
  // Each entry is tested against the given fields, and what it adds goes into pflicht, not into
  // angegeben.
  for (const auto& info : getPflichtInfos(KEY_AdditivPflichtfeld)) {
    info.sammleZweiteWennAlleErstenAngegeben(angegeben, usb, pflicht);
  }
  return pflicht;
}

boost::any MetaDatenartVZApp::getPflichtFelder(const MetaParameter& params) const {
  if (params.empty()) return {};
  // The answer comes in the kind of set that was asked with; anything else is not a set to evaluate.
  const bool nachWert = params.front().type() == typeid(IdentifierMenge);
  if (!nachWert && params.front().type() != typeid(ZeigerMenge)) return {};
  // Unknown names, null identifiers and other exceptions end as an empty any. If the evaluation
  // succeeds but nothing is mandatory, the any holds an empty set, so callers can tell the two
  // apart.
  try {
    const Menge angegeben = mitUniqueNamen(params.front(), *validierung_);
    if (!istAuswertbar(angegeben)) return {};
    const Menge pflicht = sammlePflichtFelder(angegeben);
    if (nachWert) return mitPfaden<IdentifierMenge>(pflicht, *validierung_);
    return mitPfaden<ZeigerMenge>(pflicht, *validierung_);
  } catch (const std::exception&) {
    return {};
  }
}

// The sub-area comes from the given fields, not from the set being tested. Entries for sets are
// compared with the container here, while entries for single fields receive its name and check it
// themselves.
bool MetaDatenartVZApp::machtVordruckZurPflicht(const Menge& angegeben, const std::string& containerName) const {
  const int usb = ersterUntersachbereich(angegeben);
  const auto alsMenge = [&](const auto& info) {
    return info.getContainerName() == containerName && info.istMengeAngegeben(angegeben, usb);
  };
  const auto alsFeld = [&](const auto& info) { return info.hatVordruckAngabe(angegeben, usb, containerName); };
  return std::ranges::any_of(getPflichtInfos(KEY_VordruckPflichtmenge), alsMenge) ||
         std::ranges::any_of(getPflichtInfos(KEY_VordruckPflichtfeld), alsFeld);
}

// Tries several grounds in turn, and the first that applies decides. To begin with, a menge that
// is given completely counts as mandatory: {x, y} with both given is true at once, with only x
// given the search goes on.
bool MetaDatenartVZApp::istPflichtmenge(const Menge& menge, const Menge& angegeben) const {
  if (deckt(angegeben, menge, *validierung_)) return true;

  const Menge global = getGlobaleVordruckPflichtFelder();
  if (std::ranges::find_first_of(angegeben, global, gleicheAeussereIndizes) != angegeben.end()) return true;

  // An entry with an empty set is not compared with menge: it is enough that its condition is met
  // by the given fields, without regard to a sub-area.
  for (const auto& info : getPflichtInfos(KEY_AdditivPflichtmenge)) {
    if (info.istLeereMenge() && info.istMengeAngegeben(angegeben, KeinUntersachbereich)) return true;
  }

  // The context is that of menge, since the question is whether its container becomes mandatory,
  // not the container of the given fields.
  const IdentifierKontext kontext(menge, *this);
  if (kontext.istEinzigerContainer() && machtVordruckZurPflicht(angegeben, *kontext.getContainerNamen().begin())) {
    return true;
  }

  // Only the union of the triggered entries counts: entries adding {x, y} and {z} together cover
  // {x, y, z}, while {x, y} alone does not.
  const int usb = kontext.getUntersachbereich();
  Menge pflicht;
  for (const auto& info : getPflichtInfos(KEY_AdditivPflichtfeld))
    info.sammleWennEinesAngegeben(angegeben, usb, pflicht);
  for (const auto& info : getPflichtInfos(KEY_AdditivPflichtmenge))
    info.sammleWennAlleAngegeben(angegeben, usb, pflicht);
  return deckt(pflicht, menge, *validierung_);
}

boost::any MetaDatenartVZApp::pruefePflichtmengen(const MetaParameter& params) const {
  if (params.size() != 2) throw std::runtime_error(kZweiParameter);
  try {
    const Menge menge = mitUniqueNamen(params[0], *validierung_);
    const Menge angegeben = mitUniqueNamen(params[1], *validierung_);
    // The given fields have to lie within menge. If they do not, or if either set is empty or
    // mixes sub-areas, the answer is an empty any and not false.
    if (!istAuswertbar(menge) || !istAuswertbar(angegeben) || !deckt(menge, angegeben, *validierung_)) return {};
    return istPflichtmenge(menge, angegeben);
  } catch (const std::invalid_argument&) {
    throw;
  } catch (const std::exception&) {
    throw std::runtime_error(kZweiParameter);
  }
}

}  // namespace queltorules_30_0
