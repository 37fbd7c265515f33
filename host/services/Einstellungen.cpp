/*
 * Looks up settings by key and answers with a code; the caller's value is written only when that
 * code is Found.
 */
#include "host/services/Einstellungen.h"

#include "util/Conversion.h"

namespace tamo::host {
namespace {

enum Answer : int { Found = 0, NotSet = 1, NoNumber = 2 };

}  // namespace

int Einstellungen::getString(const std::string& key, std::string& value) const {
  const auto setting = settings_.find(key);
  if (setting == settings_.end()) return NotSet;
  value = setting->second;
  return Found;
}

int Einstellungen::getInt(const std::string& key, int& value) const {
  std::string text;
  if (getString(key, text) != Found) return NotSet;
  try {
    // Throws for a text that is no int, before value is assigned.
    value = util::fromString<int>(text);
    return Found;
  } catch (const std::bad_cast&) {
    return NoNumber;
  }
}

}  // namespace tamo::host
