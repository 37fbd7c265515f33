#pragma once

#include <algorithm>
#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comp/tamooxa2/Namespaces.h"
#include "host/api/IPrintIdentifier.h"
#include "rules/values/IIdentifier.h"

namespace tamo::oxa2 {

/// Names one value of a payload block, for the rules runtime and the print engine alike. It always has at least two
/// indices: whatever would give it fewer throws std::invalid_argument.
class OXAIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
 public:
  /// Without sub-area, in the default context.
  OXAIdentifier(std::string name, std::vector<int> indizes);
  explicit OXAIdentifier(const rules::IIdentifier& other);

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  int getUntersachbereich() const override { return untersachbereich_; }
  const std::string& getKontext() const override { return kontext_; }
  OXAIdentifier* clone() const override { return new OXAIdentifier(*this); }

  void assign(const rules::IIdentifier& other) { *this = OXAIdentifier(other); }
  bool equals(const rules::IIdentifier& other) const;
  /// By name, then sub-area, then indices, then context.
  bool less(const rules::IIdentifier& other) const;
  /// Field name, first and last index and any sub-area: "Kz81/1.2@3".
  std::string toString() const;

  static void pruefeIndizes(const std::vector<int>& indizes);

 private:
  std::string name_;
  std::vector<int> indizes_;
  int untersachbereich_ = rules::KeinUntersachbereich;
  std::string kontext_ = rules::standardKontext();
};

/// The parts of an identifier, which must outlive it. A search compares them without virtual calls or copies.
struct IdentifierSicht {
  IdentifierSicht(const rules::IIdentifier& id)
      : name(id.getName()),
        untersachbereich(id.getUntersachbereich()),
        indizes(id.getIndizes()),
        kontext(id.getKontext()) {}
  IdentifierSicht(const OXAIdentifier& id)
      : name(id.getName()),
        untersachbereich(id.getUntersachbereich()),
        indizes(id.getIndizes()),
        kontext(id.getKontext()) {}
  IdentifierSicht(const OXAIdentifier* id) : IdentifierSicht(*id) {}

  std::string_view name;
  int untersachbereich;
  std::span<const int> indizes;
  std::string_view kontext;
};

/// The order of OXAIdentifier::less, for containers of identifiers or of pointers to them.
struct OXAIdentifierOrdnung {
  using is_transparent = void;

  static std::strong_ordering vergleiche(const IdentifierSicht& a, const IdentifierSicht& b) {
    if (const auto folge = a.name <=> b.name; std::is_neq(folge)) return folge;
    if (const auto folge = a.untersachbereich <=> b.untersachbereich; std::is_neq(folge)) return folge;
    const auto folge =
        std::lexicographical_compare_three_way(a.indizes.begin(), a.indizes.end(), b.indizes.begin(), b.indizes.end());
    return std::is_neq(folge) ? folge : a.kontext <=> b.kontext;
  }
  bool operator()(const IdentifierSicht& a, const IdentifierSicht& b) const { return std::is_lt(vergleiche(a, b)); }
};

/// The last step of the identifier's path.
std::string getFeldname(const rules::IIdentifier& id);

/// The first step of the identifier's path; empty when it is the only one.
std::string getWurzelName(const rules::IIdentifier& id);

/// The path with a position after each step. The last index belongs to the last step, the others to the first steps,
/// and steps in between get "*": /A/B/C with 4 and 7 gives "/A[4]/B[*]/C[7]".
std::string bildeXPath(const rules::IIdentifier& id);

}  // namespace tamo::oxa2
