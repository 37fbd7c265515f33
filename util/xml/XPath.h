#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Shortcuts for a single path. They throw std::runtime_error when the document is faulty; the two readers stop at the
/// first match, and so never see a fault behind it.
namespace tamo::util::xml {

/// The text of the first match; empty when there is none.
std::string getValueByXPath(std::string_view document, const std::string& path);
inline std::string getValueByXPath(const char* data, std::size_t length, const std::string& path) {
  return getValueByXPath({data, length}, path);
}

/// The content of the first match as it is written; empty when there is none.
std::string getFragmentByXPath(std::string_view document, const std::string& path);
inline std::string getFragmentByXPath(const char* data, std::size_t length, const std::string& path) {
  return getFragmentByXPath({data, length}, path);
}

/// A copy in which every element at the path has the value, which is not escaped, as its content.
std::string transformXml(std::string_view document, const std::string& path, const std::string& value);
inline std::string transformXml(const char* data, std::size_t length, const std::string& path,
                                const std::string& value) {
  return transformXml({data, length}, path, value);
}

}  // namespace tamo::util::xml
