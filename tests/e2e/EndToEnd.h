#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/cli/Plugin.h"
#include "host/services/Files.h"
#include "util/Strings.h"
#include "util/xml/XmlReader.h"

namespace tamo::test {

inline std::string examplePath(const std::string& name) { return TAMO_SOURCE_DIR "/examples/" + name + ".xml"; }

inline std::string example(const std::string& name) { return host::readFile(examplePath(name)); }

/// Replaces every occurrence; there must be one.
inline std::string edited(const std::string& text, const std::string& from, const std::string& to) {
  if (text.find(from) == std::string::npos) throw std::logic_error("not in the text: " + from);
  return util::replaceAll(text, from, to);
}

inline std::string repeated(std::string_view text, std::size_t times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

/// The values at a path of a document, which must be well-formed.
inline std::vector<std::string> valuesAt(const std::string& document, const std::string& path) {
  const auto result = util::xml::queryXml(document.data(), document.size(), util::xml::QueryNode::root(path));
  if (result.hasError()) throw std::runtime_error(result.getErrorText());
  return result.getValues(0);
}

/// Runs the built command through the shell, so the arguments may hold redirections.
struct CommandRun {
  explicit CommandRun(const std::string& arguments);

  int status = -1;
  std::string out;
  std::vector<std::string> errorLines;
};

}  // namespace tamo::test
