#pragma once

#include <set>
#include <vector>

#include "rules/meta/IMetaZuordnung.h"
#include "rules/transform/zuordnung/Feldwerte.h"

// The operations behind the takeover keys of a data kind. A parameter must have exactly the type that is named; a
// wrong count, an empty parameter or a wrong type is a std::runtime_error and changes nothing.
namespace queltorules_30_0 {

class MetaDatenartVZApp;
class Zuordnungskontext;

/// Each inner list holds alternatives. The caller owns the assignments and must delete them.
using ZuordnungsListen = std::vector<std::vector<const IMetaZuordnung*>>;

/// Takes (IDaten* source, IErgebnis* [, const ILogger*]) and adds the target fields that the assignments of those data
/// need to see, each unless an equal one is there; the identifiers belong to the context's groups. False when no group
/// concerns the data. The source is checked first: with errors in its values the answer is true and nothing is added.
bool getZuordnungBenoetigteZielFelder(Zuordnungskontext* kontext, const MetaParameter& params,
                                      std::set<const IIdentifier*>& zielFelder);

/// Takes (WerteNachZeiger source, WerteNachZeiger target) and gives one list for each group that proposes anything.
/// Throws a std::runtime_error for a value that is not valid in its data kind, and when the run of a group fails.
ZuordnungsListen getZuordnungEinfuelldaten(Zuordnungskontext* kontext, const MetaParameter& params);

/// Takes (IDaten*, IDefdatenSteuernummer* or null, WerteNachZeiger* target). A value that fits the data kind goes into
/// the target under the store's own identifier, so the store must hand out identifiers that live as long as it does.
/// Any other value comes back as a list of one assignment.
ZuordnungsListen getDatenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& ziel, const MetaParameter& params);

/// The same, with one more WerteNachZeiger* in second place, which is not used.
ZuordnungsListen getEinfuelldatenAusVorjahr(const MetaDatenartVZApp& ziel, const MetaParameter& params);

}  // namespace queltorules_30_0
