#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/values/FeldSchluessel.h"
#include "rules/values/IdentifierImpl.h"
#include "rules/values/IndexBereich.h"

// Reference texts in parsed form. They depend on neither filing nor run and never change, so a rule builds them once
// and keeps them. A text converts implicitly, and is then parsed for that one call. Malformed index texts are a
// boost::bad_lexical_cast.
namespace queltorules_30_0 {

template <typename T>
concept Referenztext = std::convertible_to<const T&, std::string_view>;

/// One reference: name@usb@index...@index, then optionally "->" and a category, then optionally "#" and the key for
/// the index -4, which is a literal in double quotes or another reference.
class FeldAusdruck {
 public:
  template <Referenztext Text>
  FeldAusdruck(const Text& text) {
    parse(text);
  }

  const std::string& getName() const { return name_; }
  const std::string& getZusatztext() const { return zusatztext_; }
  IndexBereich getBereich(const Kombination& kombination) const { return indizes_.getBereich(kombination); }
  /// A key that is another reference names the identifier at that one's lower bounds.
  Verweis getVerweis(const Kombination& kombination) const;

  /// Whether it names one identifier, the same in every combination and without a key.
  bool istFest() const { return fest_.has_value(); }
  /// That identifier; std::bad_optional_access unless istFest.
  FeldSchluessel getFestenSchluessel() const { return {fest_.value(), festerHash_}; }

 private:
  void parse(std::string_view text);

  std::optional<IdentifierImpl> fest_;
  std::size_t festerHash_ = 0;
  std::string name_;
  IndexAngaben indizes_;
  std::string zusatztext_;
  Verweis schluesselText_;
  std::shared_ptr<const FeldAusdruck> schluesselFeld_;
};

/// References separated by ","; none for an empty text.
class FeldListe : public std::vector<FeldAusdruck> {
 public:
  FeldListe() = default;
  template <Referenztext Text>
  FeldListe(const Text& text) {
    parse(text);
  }

 private:
  void parse(std::string_view text);
};

/// A list whose first reference gives nothing but an outer range, to which the leading dimensions of the others are
/// tied.
struct FeldGruppe {
  explicit FeldGruppe(std::string_view text);

  FeldAusdruck aussen;
  FeldListe felder;
  /// There is one outer combination, and every member is fixed and lies in it already.
  bool istFest;
};

/// Groups separated by ";"; none for an empty text.
class FeldGruppen : public std::vector<FeldGruppe> {
 public:
  FeldGruppen() = default;
  template <Referenztext Text>
  FeldGruppen(const Text& text) {
    parse(text);
  }

 private:
  void parse(std::string_view text);
};

}  // namespace queltorules_30_0
