#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

const std::string& standardKontext() {
  static const std::string kontext = "DEFAULT";
  return kontext;
}

std::strong_ordering vergleicheIdentifier(const IIdentifier& a, const IIdentifier& b) {
  if (const auto name = a.getName() <=> b.getName(); std::is_neq(name)) return name;
  if (const auto usb = a.getUntersachbereich() <=> b.getUntersachbereich(); std::is_neq(usb)) return usb;
  return a.getIndizes() <=> b.getIndizes();
}

}  // namespace queltorules_30_0
