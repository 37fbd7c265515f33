#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/formats/dates/DatumsFormat.h"
#include "rules/formats/dates/Jahreswechsel.h"

// Taking apart the text of a date range, such as "01.12.-31.01.".
namespace queltorules_30_0 {

/// Two texts: before and after the first separator, or the whole text twice when it has none. The empty separator cuts
/// the text in half.
std::vector<std::string> teileText(std::string_view text, std::string_view trenner);

/// The years of start and end: the given one, unless the range crosses a year's end and jahreswechsel allows that.
std::pair<int, int> bestimmeJahre(const std::string& beginn, const std::string& ende, std::string_view format,
                                  bool angleichen, int jahr, int jahreswechsel);

/// Replaces the content of teile with start and end, each completed with its year.
void zerlegeDatumBereich(std::string_view text, std::string_view trenner, std::string_view format, bool angleichen,
                         int jahr, int jahreswechsel, std::vector<DatumMitFormat>& teile);

}  // namespace queltorules_30_0
