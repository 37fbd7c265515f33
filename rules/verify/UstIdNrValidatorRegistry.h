#pragma once

#include <string>
#include <string_view>

namespace queltorules_30_0 {

/// One member state's rules for VAT identification numbers, as they stood in 2017.
class IUstIdNrValidator {
 public:
  virtual ~IUstIdNrValidator() = default;

  /// Judges what follows the prefix. Any text may be passed; nothing is thrown.
  virtual bool istGueltig(const std::string& rest) const = 0;
  virtual std::string getLaenderkennung() const = 0;
};

class UstIdNrValidatorRegistry {
 public:
  /// Null for a prefix of no member state; Greece has "EL". A validator lives until the library is unloaded.
  static const IUstIdNrValidator* getValidator(std::string_view prefix);
};

}  // namespace queltorules_30_0
