#pragma once

#include <string>
#include <vector>

namespace tamo::plugin2::iface {

/// Names one value of a payload block for the print engine. It is never deleted through this interface.
class IPrintIdentifier {
 public:
  /// The field's path, such as "/Anmeldungssteuern/Erstellungsdatum".
  virtual const std::string& getName() const = 0;
  /// At least two, outermost level first.
  virtual const std::vector<int>& getIndizes() const = 0;
  /// -2 for none.
  virtual int getUntersachbereich() const = 0;
  virtual const std::string& getKontext() const = 0;

 protected:
  ~IPrintIdentifier() = default;
};

}  // namespace tamo::plugin2::iface
