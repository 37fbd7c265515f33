#include "rules/meta/MetaRegel.h"

#include <map>
#include <span>
#include <stdexcept>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaSchluessel.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

Verweis leseVerweis(const MetaDatenartVZApp& owner, const FeldVerweisDef& eintrag) {
  if (auto text = tabellenText(eintrag.text); !text.empty()) return Verweis(std::move(text));
  if (!eintrag.verweis) return {};
  const int nummer = eintrag.verweis->feldNummer;
  const IMetaFeld* feld = owner.getFeldNachNummer(nummer);
  if (!feld) throw std::invalid_argument("Feld Nr. " + std::to_string(nummer) + " in Regelmenge nicht definiert");
  return Verweis(MetaRegel::sammleFeldIdentifier(owner, feld, *eintrag.verweis).clone());
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp& owner, const MetaRegelDef& zeile) : entity_(&regelSchluessel()) {
  entity_.setWert(KEY_Name, tabellenText(zeile.name));
  entity_.setWert(KEY_PfadName, tabellenText(zeile.pfad));
  entity_.setWert(KEY_Fehlercode, tabellenText(zeile.fehlercode));
  entity_.setWert(KEY_Fehlertext, tabellenText(zeile.fehlertext));
  entity_.setWert(KEY_Regelart, tabellenText(zeile.regelart));

  std::vector<const IMetaFeld*> felder;
  for (const auto& eintrag : std::span(zeile.verweise, zeile.verweise ? zeile.verweisAnzahl : 0)) {
    const IMetaFeld* feld = owner.getFeldNachNummer(eintrag.feldNummer);
    if (!feld) continue;
    identifier_.push_back(sammleFeldIdentifier(owner, feld, eintrag));
    felder.push_back(feld);
  }
  for (const auto& identifier : identifier_) feldIdentifier_.insert(&identifier);

  entity_.setWert(KEY_RefFelder, std::map<std::string, const std::vector<const IMetaFeld*>>{{"", felder}});
  entity_.setWert(KEY_ReferenzierteFeldIdentifierIntern, feldIdentifier_);
  entity_.setWert(KEY_Fehlerfeld, static_cast<const IMetaFeld*>(owner.getFeld(tabellenText(zeile.fehlerfeld))));
}

IdentifierImpl MetaRegel::sammleFeldIdentifier(const MetaDatenartVZApp& owner, const IMetaFeld* feld,
                                               const FeldVerweisDef& eintrag) {
  return {metaWert<std::string>(*feld, IMetaFeld::KEY_UniqueName), parseIndexListe(tabellenText(eintrag.indizes)),
          eintrag.untersachbereich, "", leseVerweis(owner, eintrag)};
}

std::vector<int> MetaRegel::parseIndexListe(std::string_view text) {
  std::vector<int> indizes;
  for (const auto& teil : split(text, ',')) {
    if (int index = 0; boost::conversion::try_lexical_convert(teil, index)) indizes.push_back(index);
  }
  return indizes;
}

}  // namespace queltorules_30_0
