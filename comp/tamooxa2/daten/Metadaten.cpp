/*
 * Looks up field descriptions by name and turns a failed path lookup into an error that names the
 * field.
 */
#include "comp/tamooxa2/daten/Metadaten.h"

#include <stdexcept>

#include "rules/values/NichtNull.h"

namespace tamo::oxa2 {

const rules::IMetaFeld* findMetaFeld(const rules::IMetaDatenartVZApp& meta, const std::string& feldName) {
  // An empty result means an unknown field; a value of another type makes any_cast throw.
  const boost::any feld = meta.getWertParams(rules::IMetaDatenartVZApp::KEY_MetaFeld, {feldName});
  return feld.empty() ? nullptr : boost::any_cast<const rules::IMetaFeld*>(feld);
}

std::string getMetaPfadName(const std::string& feldName, const rules::IMetaDatenartVZApp* meta) {
  const auto betreff = [&] { return "Meta-Informationen zum Feld \"" + feldName + '"'; };
  try {
    if (const rules::IMetaFeld* feld = findMetaFeld(*rules::nichtNull(meta, "meta"), feldName)) {
      return rules::metaWert<std::string>(*feld, rules::IMetaFeld::KEY_PfadName);
    }
  } catch (const boost::bad_any_cast& fehler) {
    // bad_any_cast is no runtime_error and needs a handler of its own.
    throw std::runtime_error(betreff() + " liegen nicht im richtigen Format vor: " + fehler.what());
  } catch (const std::runtime_error& fehler) {
    throw std::runtime_error("Es liegen keine entsprechenden " + betreff() + " vor: " + fehler.what());
  }
  // Reached only when the field is unknown. It stands outside the try block, so the handlers above
  // don't wrap its message.
  throw std::runtime_error(betreff() + " koennen nicht geladen werden");
}

}  // namespace tamo::oxa2
