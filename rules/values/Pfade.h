#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/values/IIdentifier.h"

// Functions over field paths and the indices that go with them.
namespace queltorules_30_0 {

/// What follows the last "/"; empty when there is none.
std::string letzterPfadteil(std::string_view pfad);
/// What precedes the last "/"; empty when there is none.
std::string pfadOhneLetztenTeil(std::string_view pfad);
/// "A" of "/A/B"; empty for a path that does not start with "/".
std::string ersterPfadteil(std::string_view pfad);

/// The number of "/" in the path.
int getPfadTiefe(std::string_view pfad);
inline int getPfadTiefeUnterWurzel(std::string_view pfad) { return getPfadTiefe(pfad) - 1; }
/// The path down to a level that counts from 0: "/A/B" for level 1 of "/A/B/C". The whole path when it ends earlier.
std::string getPfadPraefix(std::string_view pfad, int ebene);

/// The sub-area, followed by the indices.
std::vector<int> usbUndIndizes(const IIdentifier& feld);
/// This and letzterIndex throw std::invalid_argument for an identifier without indices.
std::vector<int> usbUndIndizesOhneLetzten(const IIdentifier& feld);
int letzterIndex(const IIdentifier& feld);

/// Whether both lists are equally long, reach the position, and agree from there on.
bool gleicheIndizesAb(const std::vector<int>& a, const std::vector<int>& b, std::size_t position);

/// "/[4]", or "/[]" for no sub-area: how every path text begins.
std::string pfadTextAnfang(const IIdentifier& feld);

/// "/[4]/A[1]/B[2]/C[3]". The first and last part get the first and last index; the parts between them get theirs
/// only when there is an index for every part. std::invalid_argument for an identifier without indices.
std::string pfadText(const std::vector<std::string>& teile, const IIdentifier& feld);

/// How debug dumps name a value: like pfadText, but it also copes with a name and indices that do not go together.
std::string feldText(const IIdentifier& feld);

}  // namespace queltorules_30_0
