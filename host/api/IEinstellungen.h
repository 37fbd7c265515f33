#pragma once

#include <string>

namespace tamo::plugin2::iface {

/// The keys of the settings that the plugin reads.
namespace setting {
/// int: the format version of the envelope; 8 when not set. Only version 11 has a root schema.
inline constexpr const char* kFormatVersion = "transfer.format_version";
/// int: how many errors the result document lists at most; 20 when not set or negative.
inline constexpr const char* kMaxFehler = "validieren.fehler_max";
/// int: the same for hints.
inline constexpr const char* kMaxHinweise = "validieren.hinweise_max";
/// path: the directory in which a relative PDF name is placed. Printing fails without it.
inline constexpr const char* kDataDir = "basis.data_dir";
/// text: a print template, or the path of one; empty for the built-in template.
inline constexpr const char* kDruckvorlage = "druck.vorlage";
}  // namespace setting

/// The host's settings. Each operation answers 0 when it has stored the value, and leaves it alone otherwise.
class IEinstellungen {
 public:
  virtual ~IEinstellungen() = default;

  virtual int getString(const std::string& key, std::string& value) const = 0;
  virtual int getInt(const std::string& key, int& value) const = 0;
  virtual int getPath(const std::string& key, std::string& value) const = 0;
};

}  // namespace tamo::plugin2::iface
