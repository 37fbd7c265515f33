#include "util/TamoVersion.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/Characters.h"

namespace tamo::util {

TamoVersion::TamoVersion(std::string_view text) { parse(text); }

TamoVersion::TamoVersion(int majorPart, int minorPart, int revision, int build)
    : parts_{static_cast<std::int16_t>(majorPart), static_cast<std::int16_t>(minorPart),
             static_cast<std::int16_t>(revision), static_cast<std::int16_t>(build)} {}

bool TamoVersion::parse(std::string_view text) {
  parts_ = {};
  valid_ = false;
  const char* next = text.data();
  const char* const end = next + text.size();
  for (std::int16_t& part : parts_) {
    const auto [rest, error] = std::from_chars(std::find_if(next, end, isAsciiDigit), end, part);
    if (error != std::errc{}) return false;
    next = rest;
  }
  valid_ = true;
  return true;
}

int TamoVersion::compare(const TamoVersion& other) const {
  if (parts_ == other.parts_) return 0;
  return parts_ < other.parts_ ? -1 : 1;
}

std::string TamoVersion::toString() const {
  std::string text;
  if (*this == TamoVersion()) return text;
  for (const std::int16_t part : parts_) {
    if (!text.empty()) text += ", ";
    text += std::to_string(part);
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const TamoVersion& version) { return out << version.toString(); }

std::unique_ptr<TamoVersion> createProductVersion() { return std::make_unique<TamoVersion>("27, 4, 4, 0"); }

std::unique_ptr<TamoVersion> createFileVersion() { return std::make_unique<TamoVersion>("2018, 2, 4, 0"); }

std::string getMinimumHostVersion() { return "26.0.0.0"; }

}  // namespace tamo::util
