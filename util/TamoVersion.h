#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace tamo::util {

/// A version number of four parts, the most significant first.
class TamoVersion {
 public:
  TamoVersion() = default;
  explicit TamoVersion(std::string_view text);

  /// Takes the low 16 bits of each number.
  TamoVersion(int majorPart, int minorPart, int revision, int build);

  virtual ~TamoVersion() = default;

  /// Every run of digits is a part; a run above 32767 ends the reading. Missing parts are 0. Returns isValid().
  bool parse(std::string_view text);

  /// Whether the version was read from a text that held all four parts.
  bool isValid() const { return valid_; }

  void setMajor(std::int16_t value) { parts_[0] = value; }
  void setMinor(std::int16_t value) { parts_[1] = value; }
  void setRevision(std::int16_t value) { parts_[2] = value; }
  void setBuild(std::int16_t value) { parts_[3] = value; }

  /// -1, 0 or 1.
  int compare(const TamoVersion& other) const;
  bool operator==(const TamoVersion& other) const { return compare(other) == 0; }
  std::strong_ordering operator<=>(const TamoVersion& other) const { return compare(other) <=> 0; }

  /// Like "27, 4, 4, 0"; empty when all parts are 0.
  std::string toString() const;

 private:
  bool valid_ = false;
  std::array<std::int16_t, 4> parts_{};
};

std::ostream& operator<<(std::ostream& out, const TamoVersion& version);

/// The versions of the plugin itself, and the oldest host that it works with.
std::unique_ptr<TamoVersion> createProductVersion();
std::unique_ptr<TamoVersion> createFileVersion();
std::string getMinimumHostVersion();

}  // namespace tamo::util
