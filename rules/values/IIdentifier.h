#pragma once

#include <compare>
#include <set>
#include <string>
#include <vector>

namespace queltorules_30_0 {

/// What can stand in place of an instance number, which counts from 1.
enum IndexMarke : int {
  BeliebigerIndex = 0,           // in a pattern: matches every instance or sub-area
  IndexDerRegel = -1,            // in a field reference: the entry of the running rule's combination
  KeinUntersachbereich = -2,     // the value belongs to no sub-area
  IndexAusSchluessel = -4,       // the instance is still to be found from a key value
  SchluesselNichtGefunden = -5,  // the key value names no instance
};

/// Names one value of a filing: its field, the instance at each step of that field's path, and its sub-area.
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;

  virtual const std::string& getName() const = 0;
  /// Outermost level first.
  virtual const std::vector<int>& getIndizes() const = 0;
  virtual int getUntersachbereich() const = 0;
  virtual const std::string& getKontext() const = 0;
  /// A deep copy; the caller owns it.
  virtual IIdentifier* clone() const = 0;
};

/// "DEFAULT", the context of every identifier.
const std::string& standardKontext();

/// The order of identifiers of any implementation: by name, then sub-area, then indices.
std::strong_ordering vergleicheIdentifier(const IIdentifier& a, const IIdentifier& b);

/// That order for containers, which can then be searched with any implementation and without building a key.
struct IdentifierOrdnung {
  using is_transparent = void;
  bool operator()(const IIdentifier& a, const IIdentifier& b) const { return std::is_lt(vergleicheIdentifier(a, b)); }
  bool operator()(const IIdentifier* a, const IIdentifier* b) const { return (*this)(*a, *b); }
};

/// Identifiers that are owned elsewhere, never null. Ordered by value, so that no output depends on addresses.
using IdentifierMenge = std::set<const IIdentifier*, IdentifierOrdnung>;

}  // namespace queltorules_30_0
