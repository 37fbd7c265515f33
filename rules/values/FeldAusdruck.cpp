/*
 * Splits reference texts into name, indices, category and key, and lists or groups of them at
 * their separators. Whatever is the same in every combination is worked out while parsing, so that
 * fixed references and groups can be recognised later without evaluating their indices again.
 */
#include "rules/values/FeldAusdruck.h"

#include <algorithm>

#include "rules/values/FeldReferenz.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

std::string_view vor(std::string_view text, std::string_view marke) { return text.substr(0, text.find(marke)); }

std::string_view nach(std::string_view text, std::string_view marke) {
  const auto position = text.find(marke);
  return position == std::string_view::npos ? std::string_view() : text.substr(position + marke.size());
}

// The outer indices must be a prefix of the member's: {1} contains {1, 2} but not {2, 1}. The
// outer reference has to be fixed already, or getFestenSchluessel throws.
bool liegtFestIn(const FeldAusdruck& innen, const FeldAusdruck& aussen) {
  if (!innen.istFest()) return false;
  const IdentifierImpl& feld = innen.getFestenSchluessel().feld;
  const IdentifierImpl& rahmen = aussen.getFestenSchluessel().feld;
  return feld.getUntersachbereich() == rahmen.getUntersachbereich() &&
         std::ranges::mismatch(rahmen.getIndizes(), feld.getIndizes()).in1 == rahmen.getIndizes().end();
}

}  // namespace

void FeldAusdruck::parse(std::string_view text) {
  // The key is cut off first because, as a reference, it may contain "@", "->" and a further "#"
  // of its own. A#B#C thus gives A the key B, which has the key C.
  const std::string_view schluessel = nach(text, "#");
  if (schluessel.starts_with('"')) {
    schluesselText_ = Verweis(ohneErstesUndLetztesZeichen(schluessel));
  } else if (!schluessel.empty()) {
    schluesselFeld_ = std::make_shared<FeldAusdruck>(schluessel);
  }

  text = vor(text, "#");
  zusatztext_ = nach(text, "->");
  auto teile = split(vor(text, "->"), '@');
  name_ = teile.front();
  teile.erase(teile.begin());
  indizes_ = IndexAngaben(teile);

  if (schluessel.empty() && indizes_.sindFest()) {
    fest_.emplace(name_, getBereich({}).getVon(), zusatztext_, Verweis());
    festerHash_ = FeldSchluessel(*fest_).hash;
  }
}

Verweis FeldAusdruck::getVerweis(const Kombination& kombination) const {
  if (!schluesselFeld_) return schluesselText_;
  return Verweis(FeldReferenz(*schluesselFeld_, kombination).getIdentifier().clone());
}

void FeldListe::parse(std::string_view text) {
  if (text.empty()) return;
  const auto teile = split(text, ',');
  assign(teile.begin(), teile.end());
}

// The initialisers rely on the declaration order, as istFest reads both other members. Without any
// members, a fixed outer reference is enough.
FeldGruppe::FeldGruppe(std::string_view text)
    : aussen(vor(text, ",")),
      felder(nach(text, ",")),
      istFest(aussen.istFest() &&
              std::ranges::all_of(felder, [this](const FeldAusdruck& feld) { return liegtFestIn(feld, aussen); })) {}

void FeldGruppen::parse(std::string_view text) {
  if (text.empty()) return;
  for (const auto& gruppe : split(text, ';')) emplace_back(gruppe);
}

}  // namespace queltorules_30_0
