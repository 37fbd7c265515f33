/*
 * Takes slash-separated field paths apart and pairs their parts with the indices of an identifier.
 * The path functions work on text alone, while the others read the sub-area, indices and name from
 * an IIdentifier. feldText builds on pfadText for the one shape where first and last index are
 * known to belong to the ends, and otherwise assigns indices by position.
 */
#include "rules/values/Pfade.h"

#include <algorithm>
#include <stdexcept>

#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

const std::vector<int>& vorhandeneIndizes(const IIdentifier& feld) {
  const auto& indizes = feld.getIndizes();
  // Callers rely on at least one index: back() and end() - 1 are undefined on an empty list.
  if (indizes.empty()) throw std::invalid_argument("Der Identifier '" + feld.getName() + "' hat keinen Index.");
  return indizes;
}

}  // namespace

std::string letzterPfadteil(std::string_view pfad) {
  // A path ending in "/" has an empty last part, and a bare "B" without any "/" also gives an
  // empty text rather than "B".
  const auto trenner = pfad.rfind('/');
  return trenner == std::string_view::npos ? std::string() : std::string(pfad.substr(trenner + 1));
}

std::string pfadOhneLetztenTeil(std::string_view pfad) {
  const auto trenner = pfad.rfind('/');
  return trenner == std::string_view::npos ? std::string() : std::string(pfad.substr(0, trenner));
}

std::string ersterPfadteil(std::string_view pfad) {
  if (!pfad.starts_with('/')) return {};
  pfad.remove_prefix(1);
  return std::string(pfad.substr(0, pfad.find('/')));
}

int getPfadTiefe(std::string_view pfad) { return static_cast<int>(std::ranges::count(pfad, '/')); }

std::string getPfadPraefix(std::string_view pfad, int ebene) {
  std::size_t ende = pfad.find('/');
  // For "/A/B/C" and level 1, ende moves from 0 to 2 to 4, which leaves "/A/B". When no further
  // "/" is found, ende becomes npos and substr keeps the whole path.
  for (int i = 0; i <= ebene && ende != std::string_view::npos; ++i) ende = pfad.find('/', ende + 1);
  return std::string(pfad.substr(0, ende));
}

std::vector<int> usbUndIndizes(const IIdentifier& feld) {
  const auto& indizes = feld.getIndizes();
  std::vector<int> kombination(indizes.size() + 1, feld.getUntersachbereich());
  std::ranges::copy(indizes, kombination.begin() + 1);
  return kombination;
}

std::vector<int> usbUndIndizesOhneLetzten(const IIdentifier& feld) {
  const auto& indizes = vorhandeneIndizes(feld);
  // The slot for the sub-area replaces the dropped index, so the size stays the same: sub-area 4
  // with indices 1, 2 becomes 4, 1. A single index leaves just the sub-area.
  std::vector<int> kombination(indizes.size(), feld.getUntersachbereich());
  std::copy(indizes.begin(), indizes.end() - 1, kombination.begin() + 1);
  return kombination;
}

int letzterIndex(const IIdentifier& feld) { return vorhandeneIndizes(feld).back(); }

bool gleicheIndizesAb(const std::vector<int>& a, const std::vector<int>& b, std::size_t position) {
  // The size checks come first because they keep both iterator offsets in range. A position equal
  // to the size is false, not an empty match.
  return a.size() == b.size() && a.size() > position && std::equal(a.begin() + position, a.end(), b.begin() + position);
}

std::string pfadTextAnfang(const IIdentifier& feld) {
  const int usb = feld.getUntersachbereich();
  return usb == KeinUntersachbereich ? "/[]" : "/[" + std::to_string(usb) + "]";
}

std::string pfadText(const std::vector<std::string>& teile, const IIdentifier& feld) {
  const auto& indizes = vorhandeneIndizes(feld);
  std::string text = pfadTextAnfang(feld);
  for (std::size_t i = 0; i < teile.size(); ++i) {
    text.append("/").append(teile[i]).append("[");
    // Three parts with indices 1 and 3 give "/A[1]/B[]/C[3]", the middle staying open. A single
    // part takes the first index even when there are several.
    if (i == 0 || indizes.size() == teile.size()) {
      text += std::to_string(indizes[i]);
    } else if (i + 1 == teile.size()) {
      text += std::to_string(indizes.back());
    }
    text += ']';
  }
  return text;
}

std::string feldText(const IIdentifier& feld) {
  std::vector<std::string> teile = split(feld.getName(), '/');
  // A name starting with "/" splits into an empty first part, which is dropped. split returns at
  // least one part, so there is always something to erase.
  teile.erase(teile.begin());
  const std::vector<int>& indizes = feld.getIndizes();
  if (indizes.size() == 2 && teile.size() >= 2) return pfadText(teile, feld);
  std::string text = pfadTextAnfang(feld);
  // Padding with empty names keeps surplus indices visible: "/A" with 1, 2, 3 ends as
  // "/A[1]/[2]/[3]". Surplus parts get empty brackets instead.
  teile.resize(std::max(teile.size(), indizes.size()));
  for (std::size_t i = 0; i < teile.size(); ++i) {
    text.append("/").append(teile[i]).append("[");
    if (i < indizes.size()) text += std::to_string(indizes[i]);
    text += ']';
  }
  return text;
}

}  // namespace queltorules_30_0
