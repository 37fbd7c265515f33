/*
 * Replaces references in two passes. The first puts in variables and marks the escaped references;
 * the second fills the marked ones once the page numbers are known. Both copy the text up to a
 * reference, append its replacement and go on behind it, so a replacement is not searched in the
 * same pass.
 */
#include "host/print/References.h"

#include "host/print/PrintError.h"

namespace tamo::print2 {
namespace {

/// Stands on both sides of a kept reference's name. XML cannot hold it.
constexpr char kKept = '\0';

std::string pageValue(std::string_view name, const PagePosition* page) {
  if (page != nullptr && name == "haru.seitennummer") return std::to_string(page->number);
  if (page != nullptr && name == "haru.seitengesamt") return std::to_string(page->total);
  return "${" + std::string(name) + '}';
}

}  // namespace

std::string expandReferences(std::string_view text, const FormatStateVariables& variables) {
  std::string result;
  for (;;) {
    const std::size_t open = text.find("${");
    const std::size_t close = text.find('}', open);
    // Also reached when there is no "${", as a search from npos finds nothing. An unclosed
    // reference stays as it is written.
    if (close == std::string_view::npos) return result.append(text);
    const std::string_view name = text.substr(open + 2, close - open - 2);
    if (open > 0 && text[open - 1] == '\\') {
      // Stops one character early to drop the backslash.
      result.append(text, 0, open - 1).append(1, kKept).append(name).append(1, kKept);
    } else {
      result.append(text, 0, open).append(variables.getStringVariable(name).value_or(""));
    }
    if (result.size() > kLongestText) throw PrintError("template: ${" + std::string(name) + "} makes a text too long");
    text.remove_prefix(close + 1);
  }
}

std::string fillPageReferences(std::string_view text, const PagePosition* page) {
  std::string result;
  for (;;) {
    const std::size_t open = text.find(kKept);
    const std::size_t close = open == std::string_view::npos ? open : text.find(kKept, open + 1);
    if (close == std::string_view::npos) return result.append(text);
    result.append(text, 0, open).append(pageValue(text.substr(open + 1, close - open - 1), page));
    text.remove_prefix(close + 1);
  }
}

}  // namespace tamo::print2
