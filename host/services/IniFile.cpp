#include "host/services/IniFile.h"

#include <optional>

#include "host/services/Utf8.h"
#include "util/Strings.h"

namespace tamo::host {
namespace {

IniEntry splitEntry(int line, std::string text, char separator) {
  const std::string key = util::nextToken(text, separator);
  return {line, util::trim(key), util::trim(text)};
}

}  // namespace

std::vector<IniEntry> IniSection::takeAll(std::string_view key) {
  std::vector<IniEntry> taken;
  for (const IniEntry& entry : entries_) {
    if (entry.key == key) taken.push_back(entry);
  }
  std::erase_if(entries_, [key](const IniEntry& entry) { return entry.key == key; });
  return taken;
}

IniEntry IniSection::takeOptional(std::string_view key) {
  const std::vector<IniEntry> taken = takeAll(key);
  if (taken.size() > 1) taken[1].fail("given twice");
  return taken.empty() ? IniEntry{heading_.line, std::string(key), ""} : taken.front();
}

IniEntry IniSection::takeRequired(std::string_view key) {
  IniEntry entry = takeOptional(key);
  if (entry.value.empty()) entry.fail("missing");
  return entry;
}

void IniSection::expectNoMore() const {
  if (!entries_.empty()) entries_.front().fail("unknown key");
}

std::vector<IniSection> parseIni(std::string_view utf8) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());

  std::vector<IniSection> sections;
  int line = 0;
  for (std::string& written : util::split(utf8, "\n")) {
    ++line;
    util::trimInPlace(written);
    if (written.empty() || written.front() == '#') continue;
    const std::optional<std::string> text = fromUtf8(written);
    if (!text) throw IniError(line, "not UTF-8, or a character outside ISO-8859-15");
    if (text->front() == '[' && text->back() == ']') {
      sections.emplace_back(splitEntry(line, util::trim(*text, "[] "), ' '));
    } else if (!sections.empty() && text->find('=') != std::string::npos) {
      sections.back().add(splitEntry(line, *text, '='));
    } else {
      throw IniError(line, "expected [section] or, below one, key = value");
    }
  }
  return sections;
}

}  // namespace tamo::host
