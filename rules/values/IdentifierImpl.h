#pragma once

#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "rules/values/IIdentifier.h"
#include "rules/values/Verweis.h"

namespace queltorules_30_0 {

class IMetaDataValidierung;

/// The runtime's own identifier. Its Verweis and Zusatztext take no part in equality and order.
class IdentifierImpl final : public IIdentifier {
 public:
  IdentifierImpl(std::string name, std::vector<int> indizes, int untersachbereich);
  IdentifierImpl(std::string name, std::vector<int> indizes, int untersachbereich, std::string zusatztext,
                 Verweis verweis);
  /// From an index combination of a rule, whose first entry is the sub-area; std::invalid_argument for an empty one.
  IdentifierImpl(std::string name, const std::vector<int>& usbUndIndizes, std::string zusatztext, Verweis verweis);
  IdentifierImpl(std::string name, int ersterIndex, int zweiterIndex, int untersachbereich);
  /// Takes name, indices and sub-area from an identifier of any implementation.
  explicit IdentifierImpl(const IIdentifier& other);

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  int getUntersachbereich() const override { return untersachbereich_; }
  const std::string& getKontext() const override { return standardKontext(); }
  IdentifierImpl* clone() const override { return new IdentifierImpl(*this); }

  void setIndizes(std::vector<int> indizes) { indizes_ = std::move(indizes); }
  void setUntersachbereich(int untersachbereich) { untersachbereich_ = untersachbereich; }

  const Verweis& getVerweis() const { return verweis_; }
  /// The category name that follows "->" in a field reference; mostly empty.
  const std::string& getZusatztext() const { return zusatztext_; }

  /// Whether the candidate matches this identifier as a pattern, in which BeliebigerIndex matches everything.
  bool passt(const IIdentifier& kandidat) const;
  /// Also lets instance 1 match a candidate's BeliebigerIndex on a level that has no other instance. The name must be
  /// a unique name of the data kind.
  bool passt(const IIdentifier& kandidat, const IMetaDataValidierung& meta) const;

  bool operator==(const IdentifierImpl& other) const { return std::is_eq(vergleicheIdentifier(*this, other)); }
  std::strong_ordering operator<=>(const IdentifierImpl& other) const { return vergleicheIdentifier(*this, other); }

 private:
  std::vector<int> indizes_;
  std::string name_;
  int untersachbereich_;
  Verweis verweis_;
  std::string zusatztext_;
};

}  // namespace queltorules_30_0
