#include "ruleset/ustva_2017/Meta_tamo_ustva_2017.h"

#include "ruleset/ustva_2017/Definitionen.h"
#include "ruleset/ustva_2017/Pflichtlisten.h"
#include "ruleset/ustva_2017/SXMLReader_tamo_ustva_2017.h"
#include "ruleset/ustva_2017/SXMLWriter_tamo_ustva_2017.h"

namespace tamo_ustva_2017 {

Meta_tamo_ustva_2017::Meta_tamo_ustva_2017()
    : modell_(datenartDefinition, feldDefinitionen(), regelDefinitionen(), containerDefinitionen()) {
  modell_.setXMLWriter(new SXMLWriter_tamo_ustva_2017(&modell_));
  modell_.setXMLReader(new SXMLReader_tamo_ustva_2017(&modell_));
  modell_.setPflichtInfos(getAdditivPflichtfelder(&modell_), getAdditivPflichtmengen(&modell_),
                          getVordruckPflichtfelder(&modell_), getVordruckPflichtmengen(&modell_));
  modell_.getMetaDataValidierung()->setZeichensatz(erlaubteZeichen());
}

Meta_tamo_ustva_2017* getMetaDatenartVZApp() {
  static Meta_tamo_ustva_2017 meta;
  return &meta;
}

}  // namespace tamo_ustva_2017
