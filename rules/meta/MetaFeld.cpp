// What a field says about itself.

#include "rules/meta/MetaFeld.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/formats/FormatDefinitionString.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/MetaSchluessel.h"
#include "rules/values/NichtNull.h"
#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

/// The texts of a row that are kept as they stand, besides path and unique name.
constexpr std::pair<std::string_view, const char * MetaFeldDef::*> kTextSpalten[] = {
    {IMetaFeld::KEY_FormatKennzeichen, &MetaFeldDef::formatKennzeichen},
    {IMetaFeld::KEY_Sonderdruck, &MetaFeldDef::sonderdruck},
    {IMetaFeld::KEY_EingefuegtKennzeichen, &MetaFeldDef::eingefuegtKennzeichen},
    {IMetaFeld::KEY_VordruckZeilennummer, &MetaFeldDef::vordruckZeilennummer},
    {IMetaFeld::KEY_DruckText, &MetaFeldDef::druckText},
    {IMetaFeld::KEY_OberflaechenText, &MetaFeldDef::oberflaechenText}};

// clang-format off
constexpr std::string_view kFormatSchluessel[] = {
    "EnumerationCategoryValues", "EnumerationOberflaechenwerte", "EnumerationWerte", "Fehlertext", "Feldtyp", "Format",
    "FuehrendeNullen", "MaxLaenge", "MaxNachkommastellen", "MinLaenge", "Muster", "Nachkommastellen",
    "NoValueValidation", "NullErlaubt", "TeilBekanntArt", "Vorkommastellen", "Vorzeichen", "WertFalsch", "WertWahr",
    "Zeilenumbruch", "Zusatzpruefung"};
// clang-format on

std::vector<std::uint32_t> instanzen(const std::uint32_t* liste, std::uint32_t anzahl) {
  // A null list gives an empty vector whatever its count says.
  return {liste, liste + (liste ? anzahl : 0)};
}

// One 0 in the list is enough, wherever it stands; an empty list gives false.
bool nenntAlle(std::span<const std::uint32_t> liste) { return std::ranges::find(liste, 0U) != liste.end(); }

// Sizes are counted in bytes: for the values "A" and "BCD" the minimum is 1 and the maximum 3. The
// check for an empty list has to come first, because minmax_element would otherwise return end
// iterators that are then dereferenced.
int enumerationsLaenge(const IFormatDefinition& format, bool maximum, const std::string& pfad) {
  const auto& werte = boost::any_cast<const std::vector<std::string>&>(format.getWert(IMetaFeld::KEY_EnumerationWerte));
  if (werte.empty()) throw std::runtime_error("Die Enumeration des Feldes '" + pfad + "' hat keine Werte.");
  const auto [kuerzester, laengster] = std::ranges::minmax_element(werte, {}, &std::string::size);
  return static_cast<int>((maximum ? laengster : kuerzester)->size());
}

}  // namespace

MetaFeld::MetaFeld(const MetaDatenartVZApp* owner, const MetaFeldDef& zeile)
    : owner_(nichtNull(owner, "owner")),
      format_(erzeugeFormatDefinition(zeile.formatArt, nichtNull(zeile.formatDaten, "formatDaten"))),
      pflicht_(instanzen(zeile.pflicht, zeile.pflichtAnzahl)),
      vordruckPflicht_(instanzen(zeile.vordruckPflicht, zeile.vordruckPflichtAnzahl)),
      maxZeile_(zeile.maxZeile),
      ersteSeiteFeld_(zeile.ersteSeiteFeld),
      globalesFeld_(zeile.globalesFeld),
      nutzdatenFeld_(zeile.nutzdatenFeld),
      kz_(leseKennzahlListe(tabellenText(zeile.kz))),
      sb_(leseKennzahlListe(tabellenText(zeile.sb))),
      entity_(&feldSchluessel()) {
  // The texts go in by the order of kTextSpalten, and wertAusZeile finds them again by the same
  // position.
  texte_.reserve(std::size(kTextSpalten));
  for (const auto& spalte : kTextSpalten) texte_.push_back(tabellenText(zeile.*spalte.second));
  info_.uniqueName = tabellenText(zeile.uniqueName);
  info_.pfad = tabellenText(zeile.pfad);
  info_.nummer = zeile.nummer;
  info_.format = format_.get();
  // This pointer to the object itself is one reason why a field must not be copied: the copy's
  // info would still lead to the source.
  info_.feld = this;
  // A null format is reported only here because the message needs the path, which is not set
  // before the body runs.
  if (!format_) throw std::invalid_argument("Das Feld <" + info_.pfad + "> hat eine unbekannte Formatart");
}

MetaFeld::~MetaFeld() = default;

// Has to run after the container has taken the field into its list of index fields, since that
// list is searched for this object. Without an outermost container, maxUsb and istUsbIndexFeld
// keep their earlier values and sucheKennzahl looks up its indices unchanged. KEY_MaxIndices has
// no value before this call; once it has been read afterwards, the stored copy no longer follows
// info_.
void MetaFeld::ordneEin(const MetaContainer& container) {
  obersterContainer_ = owner_->getContainer(getPfadPraefix(info_.pfad, 0));
  if (obersterContainer_) {
    info_.maxUsb = obersterContainer_->getMaxUsb();
    info_.istUsbIndexFeld = obersterContainer_->getUsbIndexFeldName() == info_.pfad;
  }
  info_.maxZeile = maxZeile_;
  info_.istIndexFeld = std::ranges::count(container.getIndexFelder(), this) != 0;
  setzeMaxIndices();
}

std::vector<long> MetaFeld::berechneMaxIndices() const {
  const std::string_view pfad = info_.pfad;
  std::vector<long> maxIndices;
  maxIndices.reserve(getPfadTiefe(pfad));
  // The search starts at 1 so that a leading slash does not count as a container. For "/a/b/c" the
  // prefixes are "/a" and "/a/b"; with limits 5 and 0 and a maxZeile_ of 3 the result is {5, 3},
  // as a limit of 0 is left out.
  for (auto ende = pfad.find('/', 1); ende != std::string_view::npos; ende = pfad.find('/', ende + 1)) {
    const auto* container = owner_->getContainer(pfad.substr(0, ende));
    if (container && container->getMaxIndex() != 0) maxIndices.push_back(container->getMaxIndex());
  }
  maxIndices.push_back(maxZeile_);
  return maxIndices;
}

// Looks in the store first, then derives the value from the format or the row and stores it. The
// decimal separator is fetched from the owner each time and not stored here. A stored key is not
// set again by this method, so references handed out earlier stay valid.
const boost::any& MetaFeld::getWert(const std::string& key) const {
  if (const auto* bekannt = entity_.findeWert(key)) return *bekannt;
  if (key == KEY_DezimalTrenner) return owner_->getWert(IMetaDatenartVZApp::KEY_Dezimaltrenner);
  const bool vomFormat = istFormatSchluessel(key);
  auto wert = vomFormat ? wertAusFormat(key) : wertAusZeile(key);
  // An empty value means that nothing was derived, and it is not stored. Format keys are then
  // answered by the format itself; for the others entity_ returns an empty value if the key is
  // allowed and throws if it is not.
  if (wert.empty()) return vomFormat ? format_->getWert(key) : entity_.getWert(key);
  entity_.setWert(key, std::move(wert));
  return entity_.getWert(key);
}

boost::any MetaFeld::wertAusZeile(std::string_view key) const {
  for (std::size_t spalte = 0; spalte < texte_.size(); ++spalte) {
    if (key == kTextSpalten[spalte].first) return texte_[spalte];
  }
  if (key == KEY_PfadName) return info_.pfad;
  if (key == KEY_UniqueName) return info_.uniqueName;
  if (key == KEY_Name) return info_.pfad.find('/') == std::string::npos ? info_.pfad : letzterPfadteil(info_.pfad);
  // Without parameters this key yields the number from the row; getWertParams uses the same key to
  // check a value.
  if (key == KEY_Validierung) return info_.nummer;
  // boost::any_cast accepts only the exact stored type, so the 32-bit number is widened to long
  // before it is stored.
  if (key == KEY_MaxZeile) return long{maxZeile_};
  // While the limits are still missing this falls through to the empty result, which getWert does
  // not store, so a request after ordneEin still gets them.
  if (key == KEY_MaxIndices && !info_.maxIndices.empty()) return info_.maxIndices;
  if (key == KEY_Pflichtfeld) return nenntAlle(pflicht_);
  if (key == KEY_VordruckPflichtfeld) return nenntAlle(vordruckPflicht_);
  if (key == KEY_ErsteSeiteFeld) return ersteSeiteFeld_;
  if (key == KEY_GlobalesFeld) return globalesFeld_;
  if (key == KEY_NutzdatenFeld) return nutzdatenFeld_;
  if (key == KEY_KZ) return kz_;
  if (key == KEY_SB) return sb_;
  return {};
}

// Empty where the format's own answer stands.
boost::any MetaFeld::wertAusFormat(std::string_view key) const {
  if (key == KEY_EnumerationCategoryValues && getFeldtyp() != "Enumeration") {
    return FormatDefinitionString::KategorieWerte();
  }
  // Only enumerations and strings have their lengths derived here; for other types the empty
  // result sends getWert to the format.
  if (key != KEY_MinLaenge && key != KEY_MaxLaenge) return {};
  if (getFeldtyp() == "Enumeration") return enumerationsLaenge(*format_, key == KEY_MaxLaenge, info_.pfad);
  if (getFeldtyp() != "String") return {};
  const auto& text = dynamic_cast<const FormatDefinitionString&>(*format_);
  return key == KEY_MaxLaenge ? text.getMaxLaengeEffektiv() : text.getMinLaengeEffektiv();
}

bool MetaFeld::istFormatSchluessel(std::string_view key) {
  return std::ranges::find(kFormatSchluessel, key) != std::end(kFormatSchluessel);
}

const std::string& MetaFeld::getFeldtyp() const {
  return boost::any_cast<const std::string&>(format_->getWert(KEY_Feldtyp));
}

bool MetaFeld::istSteuernummerTyp() const {
  const auto& typ = getFeldtyp();
  return typ == "Steuernummer" || typ == "Laenderkuerzel" || typ == "Bundesfinanzamtsnummer" ||
         typ == "Bundessteuernummer";
}

std::span<const std::uint32_t> MetaFeld::getVordruckPflicht() const { return vordruckPflicht_; }

// "1,1,9;2,1,10" becomes {1,1} -> "9" and {2,1} -> "10". If a pair occurs twice, the later text
// wins. A first or second part that is not a number throws boost::bad_lexical_cast.
Kennzahlen MetaFeld::leseKennzahlListe(std::string_view text) {
  Kennzahlen kennzahlen;
  if (text.empty()) return kennzahlen;
  for (const auto& eintrag : split(text, ';')) {
    const auto teile = split(eintrag, ',');
    if (teile.size() != 3) continue;
    kennzahlen[{boost::lexical_cast<unsigned long>(teile[0]), boost::lexical_cast<unsigned long>(teile[1])}] = teile[2];
  }
  return kennzahlen;
}

const std::string& MetaFeld::sucheKennzahl(const Kennzahlen& kennzahlen, unsigned long i, unsigned long j) const {
  const bool einheitlich = obersterContainer_ && obersterContainer_->hatEinheitlicheKennzahlen();
  // In a container with uniform code numbers the instances 1 up to the limit share the entries of
  // instance 1: with a limit of 5, {3,2} is looked up as {1,2}, while {0,2} and {6,2} stay as they
  // are. std::cmp_less_equal compares the true values even if the two types differ in sign.
  if (einheitlich && i != 0 && std::cmp_less_equal(i, obersterContainer_->getMaxIndex())) i = 1;
  // Static because a reference is returned; a pair without an entry is answered with this empty
  // text.
  static const std::string kKeine;
  const auto eintrag = kennzahlen.find({i, j});
  return eintrag == kennzahlen.end() ? kKeine : eintrag->second;
}

}  // namespace queltorules_30_0
