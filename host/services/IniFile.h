#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamo::host {

class IniError : public std::runtime_error {
 public:
  IniError(int line, const std::string& reason) : std::runtime_error(std::to_string(line) + ": " + reason) {}
};

struct IniEntry {
  [[noreturn]] void fail(const std::string& reason) const { throw IniError(line, key + ": " + reason); }

  int line = 0;
  std::string key;
  std::string value;
};

/// A heading "[kind name]" and the lines "key = value" below it. Entries are taken out as they are understood.
class IniSection {
 public:
  explicit IniSection(IniEntry heading) : heading_(std::move(heading)) {}

  /// The kind as key and the name as value.
  const IniEntry& heading() const { return heading_; }
  void add(IniEntry entry) { entries_.push_back(std::move(entry)); }

  std::vector<IniEntry> takeAll(std::string_view key);

  /// Both throw IniError for a repeated key. A missing one gives an empty value, or throws too.
  IniEntry takeOptional(std::string_view key);
  IniEntry takeRequired(std::string_view key);

  /// Throws IniError for an entry that nobody has taken.
  void expectNoMore() const;

 private:
  IniEntry heading_;
  std::vector<IniEntry> entries_;
};

/// Skips empty lines and those that begin with "#". Texts come out as ISO-8859-15. Throws IniError.
std::vector<IniSection> parseIni(std::string_view utf8);

}  // namespace tamo::host
