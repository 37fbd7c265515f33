#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

const std::string& standardKontext() {
  static const std::string kontext = "DEFAULT";
  return kontext;
}

std::strong_ordering vergleicheIdentifier(const IIdentifier& a, const IIdentifier& b) {
  if (const auto name = a.getName() <=> b.getName(); name != 0) return name;
  if (const auto usb = a.getUntersachbereich() <=> b.getUntersachbereich(); usb != 0) return usb;
  return a.getIndizes() <=> b.getIndizes();
}

}  // namespace queltorules_30_0
