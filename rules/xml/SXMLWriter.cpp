/*
 * Writes field values and Zusatzdaten as XML in two stages: it first grows a tree of instance
 * nodes along the paths of the schema table, then serialises that tree. Each value finds its node
 * by the field name, and the field's indices decide which occurrence of each container it belongs
 * to. This is the reverse of what SXMLNutzdatenHandler does when it derives indices from
 * occurrences. A field or key that the table cannot place ends the call with std::invalid_argument
 * before any text is made.
 */
#include "rules/xml/SXMLWriter.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "rules/meta/IMetaFeld.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Text.h"
#include "rules/xml/InstanceNode.h"
#include "rules/xml/Serialisierung.h"
#include "rules/xml/XmlPlattform.h"

namespace queltorules_30_0 {
namespace {

/// Where the step that begins at `anfang` ends. A "/" between its braces belongs to the namespace.
std::size_t schrittEnde(const std::string& pfad, std::size_t anfang) {
  // Searching for "/" only behind "}:" skips slashes in the namespace. In "/{u/v}:a/{w}:b" the
  // step at 0 ends at 8, and the step at 8 gives npos because it is the last.
  const auto klammer = pfad.find("}:", anfang);
  if (pfad.compare(anfang, 2, "/{") != 0 || klammer == std::string::npos) {
    throw std::invalid_argument("Der Pfad '" + pfad + "' der Schematabelle ist nicht qualifiziert.");
  }
  return pfad.find('/', klammer);
}

/// The tree of one document, which grows along the paths of the schema table.
class Dokumentbaum {
 public:
  Dokumentbaum(const XmlSchemaTabelle& tabelle, bool feldnamenEindeutig) : feldnamenEindeutig_(feldnamenEindeutig) {
    for (const auto& knoten : tabelle) {
      // Both maps hold views and pointers into the table, which must outlive the tree. A field
      // name that the table maps twice keeps its first node.
      knotenNachPfad_.emplace(knoten.getPfad(), &knoten);
      if (knoten.istFeld()) felderNachName_.emplace(knoten.getQualifizierterPfad(), &knoten);
    }
  }

  const InstanceNode& getWurzel() const { return wurzel_; }

  InstanceNode& platzFuerFeld(const IIdentifier& feld) {
    const std::string& name = feld.getName();
    if (feld.getUntersachbereich() != KeinUntersachbereich) {
      throw std::invalid_argument("Für das Feld '" + name + "' darf kein Untersachbereich angegeben werden.");
    }
    const auto fund = felderNachName_.find(name);
    if (fund == felderNachName_.end()) {
      throw std::invalid_argument("Für das Feld '" + name + "' wurde keine Abbildung auf das XML-Schema modelliert.");
    }
    // The field's indices choose the occurrence at every level on the way down, not just at the
    // last one.
    return platz(*fund->second, [&](const XmlSchemaKnoten& knoten) { return vorkommen(knoten, feld); });
  }

  InstanceNode& platzFuerZusatzdatum(const std::string& key) {
    const std::string ausdruck = "Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck '" + key + "'";
    const XmlSchemaKnoten* treffer = nullptr;
    for (const auto& [pfad, knoten] : knotenNachPfad_) {
      // A key is either a full path or the last local name, with its "@" for an attribute: "b"
      // matches "/{u}:a/{u}:b". All nodes are tried, because a short name that fits two of them
      // must be refused.
      if (pfad != key && pfad.substr(pfad.rfind(':') + 1) != key) continue;
      if (treffer) throw std::invalid_argument(ausdruck + " ist nicht eindeutig.");
      treffer = knoten;
    }
    if (!treffer) throw std::invalid_argument(ausdruck + " aus den Zusatzdaten ist laut XML-Schema nicht gültig.");
    // Zusatzdaten carry no indices, so every level is the first occurrence.
    return platz(*treffer, [](const XmlSchemaKnoten&) { return 1; });
  }

 private:
  template <typename Zaehlung>
  InstanceNode& platz(const XmlSchemaKnoten& ziel, Zaehlung vorkommenVon) {
    const std::string& pfad = ziel.getPfad();
    InstanceNode* aktuell = &wurzel_;
    const auto steigeAb = [&](const XmlSchemaKnoten& knoten) {
      // Moves on to the node that the tree returns, so that the next step is attached below it.
      aktuell = &aktuell->fuegeKindHinzu(
          std::make_unique<InstanceNode>(knoten.getPfad(), knoten.getId(), vorkommenVon(knoten)));
    };
    // Visits the proper prefixes of the path from the outside in; the target follows after the
    // loop. For "/{u}:a/{u}:b/{u}:c" these are "/{u}:a" and "/{u}:a/{u}:b", and each needs its own
    // entry in the table.
    for (auto ende = schrittEnde(pfad, 0); ende != std::string::npos; ende = schrittEnde(pfad, ende)) {
      steigeAb(elternKnoten(pfad.substr(0, ende)));
    }
    steigeAb(ziel);
    return *aktuell;
  }

  const XmlSchemaKnoten& elternKnoten(const std::string& pfad) const {
    const auto fund = knotenNachPfad_.find(pfad);
    if (fund == knotenNachPfad_.end())
      throw std::invalid_argument("Der Pfad '" + pfad + "' fehlt in der Schematabelle.");
    return *fund->second;
  }

  int vorkommen(const XmlSchemaKnoten& knoten, const IIdentifier& feld) const {
    // The order of the tests matters: a Vordruck takes the first index in both modes, and a
    // Kontext that is also a field takes the index of the Kontext. With indices [3, 2], a Kontext
    // at "/A" and a field "/A/B", the Kontext is written as occurrence 3 and the field as
    // occurrence 2. Levels that count nothing are occurrence 1.
    if (knoten.getArt() == XmlSchemaKnoten::Vordruck) return index(feld, 1);
    if (feldnamenEindeutig_) return knoten.istMZI() ? index(feld, 2) : 1;
    if (knoten.istKontext()) return index(feld, zaehleZeichen(knoten.getIndexPosition(), '/'));
    return knoten.istFeld() ? index(feld, zaehleZeichen(knoten.getQualifizierterPfad(), '/')) : 1;
  }

  /// The outermost level is 1.
  static int index(const IIdentifier& feld, std::size_t ebene) {
    const auto& indizes = feld.getIndizes();
    // The level is checked against both bounds before it is used to read the list. Occurrences
    // start at 1, so an index of 0 or less is refused as well.
    if (ebene < 1 || ebene > indizes.size() || indizes[ebene - 1] < 1) {
      throw std::invalid_argument("Das Feld '" + feld.getName() + "' hat keinen gültigen Index für die Ebene " +
                                  std::to_string(ebene) + ".");
    }
    return indizes[ebene - 1];
  }

  bool feldnamenEindeutig_;
  std::map<std::string_view, const XmlSchemaKnoten*> knotenNachPfad_;
  std::map<std::string_view, const XmlSchemaKnoten*> felderNachName_;
  // Stands for no element itself; only what hangs below it is written.
  InstanceNode wurzel_{"", std::numeric_limits<int>::min(), 1};
};

const IMetaFeld& metaFeld(const IMetaDatenartVZApp& meta, const std::string& name) {
  const boost::any antwort = meta.getWertParams(IMetaDatenartVZApp::KEY_MetaFeld, {name});
  // The cast needs exactly this pointer type and throws boost::bad_any_cast for another. An empty
  // answer and a null pointer both count as not modelled.
  const auto* feld = antwort.empty() ? nullptr : boost::any_cast<const IMetaFeld*>(antwort);
  if (!feld) throw std::invalid_argument("Die Feldkennung '" + name + "' ist nicht in den Metadaten modelliert.");
  return *feld;
}

}  // namespace

struct SXMLWriter::Kodierung {
  // Members are built in this order and destroyed in reverse, so the platform is up before the
  // transcoder is made and goes down after it.
  XmlPlattform plattform;
  std::unique_ptr<xercesc::XMLTranscoder> transcoder = erzeugeTranscoder();
};

SXMLWriter::SXMLWriter(const IMetaDatenartVZApp* meta, const XmlSchemaTabelle* tabelle)
    : meta_(*nichtNull(meta, "meta")),
      tabelle_(*nichtNull(tabelle, "tabelle")),
      kodierung_(std::make_unique<Kodierung>()) {}

SXMLWriter::~SXMLWriter() = default;

std::string SXMLWriter::write(const IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                              const XMLWriterModus& modus, ILogger* /*logger*/) const {
  if (!modus.Vorsatz.empty()) throw std::invalid_argument("Übergebener XMLWriterModus#Vorsatz muss leer sein");
  if (!modus.ErsetzeXMLSonderzeichen) {
    throw std::invalid_argument("Übergebener Wert für XMLWriterModus#ErsetzeXMLSonderzeichen muss true sein");
  }

  Dokumentbaum baum(tabelle_, metaWert<bool>(meta_, IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig));
  // The iterator belongs to the caller of getIterator, hence the unique_ptr.
  for (const std::unique_ptr<IDatenIterator> werte(daten.getIterator()); werte->istGueltig(); werte->weiterschalten()) {
    const IIdentifier& feld = werte->getIdentifier();
    const IMetaFeld& beschreibung = metaFeld(meta_, feld.getName());
    // Must come before platzFuerFeld, which throws for a field without a place in the schema. A
    // field unknown to the meta model has already thrown in metaFeld.
    if (!metaWert<bool>(beschreibung, IMetaFeld::KEY_NutzdatenFeld)) continue;
    InstanceNode& platz = baum.platzFuerFeld(feld);
    const std::string wert = daten.getWert(feld);
    // Without a Darstellung the stored text is written unconverted.
    platz.setWert(modus.Darstellung ? beschreibung.convert(wert, *modus.Darstellung, false, modus.DefdatenSteuernummer)
                                    : wert);
  }
  for (const auto& [key, wert] : zusatzdaten) baum.platzFuerZusatzdatum(key).setWert(wert);
  return serialisiere(baum.getWurzel(), *kodierung_->transcoder);
}

}  // namespace queltorules_30_0
