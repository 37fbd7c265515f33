/*
 * Evaluates rules that link two lists of fields: if fields of one list are given, those of the
 * other are collected, or a yes or no is returned. Index positions in the lists may be open, and
 * the constructor gathers these positions from both lists. A query derives from the given fields
 * which instances the open positions can take, then fills both lists with the same combination and
 * compares them with the given fields. Condition and consequence therefore refer to the same
 * instance.
 */
#include "rules/meta/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/values/IndexBereich.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

using Felder = MetaLokalePflichtInfo::Felder;
using Menge = MetaLokalePflichtInfo::Menge;

/// Stands at an open position for which the data offer no instance.
constexpr int kKeineInstanz = -9;

// Cuts off the last character without checking that it is a bracket; an empty text stays empty.
std::string_view ohneKlammer(std::string_view teil) { return teil.substr(0, teil.size() - 1); }

// "1-5" becomes {1, 5}. An empty text becomes {0, 0}, which in fuelltPosition admits only the
// index 0.
std::pair<int, int> parseBereich(std::string_view text) {
  if (text.empty()) return {0, 0};
  const auto grenzen = split(text, '-');
  if (grenzen.size() < 2) throw std::invalid_argument("Der Bereich '" + std::string(text) + "' ist unvollständig.");
  return {parseIndex(grenzen[0]), parseIndex(grenzen[1])};
}

const IMetaDataValidierung* fassade(const IMetaDatenartVZApp* meta) {
  // The cast also gives null for a null meta, so that case ends in the same exception.
  const auto* modell = dynamic_cast<const MetaDatenartVZApp*>(meta);
  if (!modell) throw std::invalid_argument("Eine Pflichtinformation muss zu einer MetaDatenartVZApp gehören.");
  return modell->getMetaDataValidierung();
}

void sammleOffenePositionen(const Felder& felder, std::set<std::size_t>& positionen) {
  for (const auto& feld : felder) {
    for (std::size_t position = 0; position < feld.indizes.size(); ++position) {
      if (feld.indizes[position] == FeldIndexAngabe::kOffen) positionen.insert(position);
    }
  }
}

Menge expandiere(const Felder& felder, const Kombination& kombination, int usb) {
  Menge menge;
  for (const auto& feld : felder) {
    // Works on a copy because the list with its open positions is needed again for the next
    // combination. Indices {open, 2} with the combination {3, 1} become {3, 2}: fixed positions
    // keep their number.
    auto indizes = feld.indizes;
    for (std::size_t position = 0; position < std::min(indizes.size(), kombination.size()); ++position) {
      if (indizes[position] == FeldIndexAngabe::kOffen) indizes[position] = kombination[position];
    }
    // An open sub-area takes the caller's usb, unless that is BeliebigerIndex.
    const bool mitUsb = feld.untersachbereich == FeldIndexAngabe::kOffen && usb != BeliebigerIndex;
    menge.emplace(feld.name, std::move(indizes), mitUsb ? usb : KeinUntersachbereich);
  }
  return menge;
}

// A match in either direction is enough here, whereas deckt asks only whether the pattern fits the
// field.
bool ueberlappen(const Menge& a, const Menge& b, const IMetaDataValidierung& meta) {
  const auto passen = [&](const auto& x, const auto& y) { return x.passt(y, meta) || y.passt(x, meta); };
  return std::ranges::find_first_of(a, b, passen) != a.end();
}

// Stops at the first combination that meets the condition, which the collecting methods cannot do
// because they need the results of all of them.
template <typename Bedingung>
bool giltFuerEine(const IndexBereich& bereich, Bedingung bedingung) {
  for (auto position = bereich.begin(); position.hatNaechsten();) {
    if (bedingung(position.naechster())) return true;
  }
  return false;
}

}  // namespace

// "A[2,1]" gives the name "A" and the indices {2, 1}. In "A[3][1,2]" the first bracket is the
// sub-area 3 and the last one holds the indices {1, 2}.
FeldIndexAngabe parseFeldIndexAngabe(std::string_view text) {
  const auto teile = split(text, '[');
  if (teile.size() < 2) throw std::invalid_argument("Die Feldangabe '" + std::string(text) + "' hat keine Indizes.");
  FeldIndexAngabe angabe;
  angabe.name = teile.front();
  for (const auto& index : split(ohneKlammer(teile.back()), ',')) angabe.indizes.push_back(parseIndex(index));
  if (teile.size() > 2) angabe.untersachbereich = parseIndex(ohneKlammer(teile[1]));
  return angabe;
}

// True for an empty felder, so a condition without fields counts as met.
bool deckt(const Menge& muster, const Menge& felder, const IMetaDataValidierung& meta) {
  return std::ranges::all_of(felder, [&](const auto& feld) {
    return std::ranges::any_of(muster, [&](const auto& eines) { return eines.passt(feld, meta); });
  });
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder, Felder felder2,
                                             std::string_view bereich1, std::string_view bereich2)
    : felder_(std::move(felder)),
      felder2_(std::move(felder2)),
      bereich1_(parseBereich(bereich1)),
      bereich2_(parseBereich(bereich2)),
      validierung_(fassade(meta)) {
  // Read from the members, since the parameters have already been moved from.
  sammleOffenePositionen(felder_, offenePositionen_);
  sammleOffenePositionen(felder2_, offenePositionen_);
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder, Felder felder2,
                                             std::string_view bereich1, std::string_view bereich2, LeereMenge)
    : MetaLokalePflichtInfo(meta, std::move(felder), std::move(felder2), bereich1, bereich2) {
  leereMenge_ = true;
}

// Leaves the first list empty; the container name is what hatVordruckAngabe compares with.
MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDatenartVZApp* meta, Felder felder2, std::string containerName,
                                             std::string_view bereich1)
    : MetaLokalePflichtInfo(meta, {}, std::move(felder2), bereich1, "") {
  containerName_ = std::move(containerName);
}

// Position 0 must lie within bereich1_ and the last position within bereich2_; those in between
// are accepted unchecked. A single index counts as position 0. With 1-3 and 1-5, the indices {2,
// 7, 4} fill all three positions, but {2, 7, 6} does not fill the last.
bool MetaLokalePflichtInfo::fuelltPosition(const std::vector<int>& indizes, std::size_t position) const {
  if (position >= indizes.size()) return false;
  if (position != 0 && position + 1 != indizes.size()) return true;
  const auto [von, bis] = position == 0 ? bereich1_ : bereich2_;
  return von <= indizes[position] && indizes[position] <= bis;
}

IndexBereich MetaLokalePflichtInfo::bildeIndexBereich(const Menge& angegeben) const {
  // Positions that are not open stay at 1 in both limits. Without open positions both are {1}, so
  // a rule with fixed indices still has a combination to be tested with.
  Kombination von(offenePositionen_.empty() ? 1 : *offenePositionen_.rbegin() + 1, 1);
  Kombination bis = von;
  for (const auto position : offenePositionen_) {
    std::set<int> instanzen;
    for (const auto& feld : angegeben) {
      if (fuelltPosition(feld.getIndizes(), position)) instanzen.insert(feld.getIndizes()[position]);
    }
    // The set is sorted, so its ends are the smallest and largest instance. Given instances 2 and
    // 5 yield the limits 2 and 5; the gap between them is harmless because the callers compare
    // each combination with the given fields.
    von[position] = instanzen.empty() ? kKeineInstanz : *instanzen.begin();
    bis[position] = instanzen.empty() ? kKeineInstanz : *instanzen.rbegin();
  }
  return {std::move(von), std::move(bis)};
}

void MetaLokalePflichtInfo::sammleWennAlleAngegeben(const Menge& angegeben, int usb, Menge& ergebnis) const {
  bildeIndexBereich(angegeben).fuerJedeKombination([&](const Kombination& k) {
    if (deckt(angegeben, expandiere(felder2_, k, usb), *validierung_)) ergebnis.merge(expandiere(felder_, k, usb));
  });
}

// One given field of felder2_ is enough. In contrast to sammleWennAlleAngegeben, an empty felder2_
// never triggers this rule.
void MetaLokalePflichtInfo::sammleWennEinesAngegeben(const Menge& angegeben, int usb, Menge& ergebnis) const {
  bildeIndexBereich(angegeben).fuerJedeKombination([&](const Kombination& k) {
    if (ueberlappen(expandiere(felder2_, k, usb), angegeben, *validierung_))
      ergebnis.merge(expandiere(felder_, k, usb));
  });
}

// The reverse direction: felder_ is the condition and felder2_ is what gets collected.
void MetaLokalePflichtInfo::sammleZweiteWennAlleErstenAngegeben(const Menge& angegeben, int usb,
                                                                Menge& ergebnis) const {
  bildeIndexBereich(angegeben).fuerJedeKombination([&](const Kombination& k) {
    if (deckt(angegeben, expandiere(felder_, k, usb), *validierung_)) ergebnis.merge(expandiere(felder2_, k, usb));
  });
}

bool MetaLokalePflichtInfo::hatVordruckAngabe(const Menge& angegeben, int usb, std::string_view containerName) const {
  // The name is compared first, so for another container no index range is built.
  return containerName == containerName_ && giltFuerEine(bildeIndexBereich(angegeben), [&](const Kombination& k) {
           return ueberlappen(expandiere(felder2_, k, usb), angegeben, *validierung_);
         });
}

// All fields of felder2_ must be given for one and the same combination; if they are spread over
// different instances, that does not count.
bool MetaLokalePflichtInfo::istMengeAngegeben(const Menge& angegeben, int usb) const {
  return giltFuerEine(bildeIndexBereich(angegeben), [&](const Kombination& k) {
    return deckt(angegeben, expandiere(felder2_, k, usb), *validierung_);
  });
}

}  // namespace queltorules_30_0
