#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/values/FeldAusdruck.h"
#include "rules/values/IdentifierImpl.h"
#include "rules/values/IndexBereich.h"

namespace queltorules_30_0 {

class FeldReferenzIterator;

/// A field reference within one combination of a rule: one identifier for each combination of its range.
class FeldReferenz {
 public:
  /// std::runtime_error for a reference without index texts.
  FeldReferenz(const FeldAusdruck& ausdruck, const Kombination& kombination);
  /// From an identifier of a rule's meta data, in which IndexDerRegel may stand, as it may in its Verweis.
  FeldReferenz(const IdentifierImpl& feld, const Kombination& kombination);

  const std::string& getName() const { return name_; }
  const IndexBereich& getBereich() const { return bereich_; }
  IndexBereich& getBereich() { return bereich_; }

  /// The identifier at the lower bounds.
  IdentifierImpl getIdentifier() const { return getIdentifier(bereich_.getVon()); }
  IdentifierImpl getIdentifier(const Kombination& stelle) const { return {name_, stelle, zusatztext_, feldVerweis_}; }

  /// Narrows the leading dimensions to the entries of the combination.
  void fixiere(const Kombination& aussen);

  FeldReferenzIterator begin() const;

 private:
  std::string name_;
  IndexBereich bereich_;
  Verweis feldVerweis_;
  std::string zusatztext_;
};

/// Walks a copy of a reference.
class FeldReferenzIterator {
 public:
  explicit FeldReferenzIterator(const FeldReferenz& referenz)
      : referenz_(referenz), position_(referenz.getBereich().begin()) {}

  bool hatNaechsten() const { return position_.hatNaechsten(); }
  /// std::out_of_range after the last identifier.
  IdentifierImpl naechster() { return referenz_.getIdentifier(position_.naechster()); }

 private:
  FeldReferenz referenz_;
  IndexBereichIterator position_;
};

/// Walks references under an outer range: for each outer combination, one reference after the other with its leading
/// dimensions fixed to that combination.
class FeldReferenzListenIterator {
 public:
  FeldReferenzListenIterator(const IndexBereich& aussen, std::vector<FeldReferenz> referenzen);

  bool hatNaechsten() const { return innen_.has_value(); }
  /// An identifier without name and indices after the last one.
  IdentifierImpl naechster();
  /// Leaves out what remains of the outer combination to which the last identifier belonged.
  void ueberspringeKombination();

 private:
  void beginneKombination();

  IndexBereichIterator aussen_;
  std::vector<FeldReferenz> referenzen_;
  std::size_t referenz_ = 0;
  std::optional<FeldReferenzIterator> innen_;
  bool kombinationAngebrochen_ = false;
};

}  // namespace queltorules_30_0
