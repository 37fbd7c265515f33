#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace queltorules_30_0 {

/// A text as rules see it. Equality and order look at the text alone.
class OXAString {
 public:
  explicit OXAString(std::string wert, bool wertFehlt = false, bool nichtPruefungsrelevant = false)
      : wert_(std::move(wert)), wertFehlt_(wertFehlt), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}
  OXAString(const OXAString&) = default;
  OXAString(OXAString&&) = default;
  OXAString& operator=(const OXAString&) = default;
  OXAString& operator=(OXAString&&) = default;
  virtual ~OXAString() = default;

  /// What a field without a value reads as.
  static OXAString leeresFeld() { return OXAString({}, true, false); }
  /// What a field reads as that rules must not judge.
  static OXAString nichtRelevant() { return OXAString({}, false, true); }

  const std::string& getWert() const { return wert_; }
  std::size_t getLaenge() const { return wert_.size(); }
  bool wertFehlt() const { return wertFehlt_; }
  bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

  friend bool operator==(const OXAString& a, const OXAString& b) { return a.wert_ == b.wert_; }
  friend bool operator<(const OXAString& a, const OXAString& b) { return a.wert_ < b.wert_; }

 private:
  std::string wert_;
  bool wertFehlt_;
  bool nichtPruefungsrelevant_;
};

}  // namespace queltorules_30_0
