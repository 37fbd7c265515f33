#pragma once

#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

/// Names a value of a Q-XML payload, which never belongs to a sub-area.
class QXMLIdentifierImpl final : public IIdentifier {
 public:
  QXMLIdentifierImpl(std::string name, std::vector<int> indizes)
      : name_(std::move(name)), indizes_(std::move(indizes)) {}

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndizes() const override { return indizes_; }
  int getUntersachbereich() const override { return KeinUntersachbereich; }
  const std::string& getKontext() const override { return standardKontext(); }
  QXMLIdentifierImpl* clone() const override { return new QXMLIdentifierImpl(*this); }

  /// Names another value in the memory already held.
  void setze(const std::string& name, const std::vector<int>& indizes) {
    name_ = name;
    indizes_ = indizes;
  }

  bool operator==(const QXMLIdentifierImpl& other) const { return std::is_eq(vergleicheIdentifier(*this, other)); }
  std::strong_ordering operator<=>(const QXMLIdentifierImpl& other) const { return vergleicheIdentifier(*this, other); }

 private:
  std::string name_;
  std::vector<int> indizes_;
};

}  // namespace queltorules_30_0
