/*
 * Each shortcut runs one reader call for a single path and unpacks the answer.
 */
#include "util/xml/XPath.h"

#include <stdexcept>

#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlReader.h"

namespace tamo::util::xml {
namespace {

ReadResult findFirst(std::string_view document, const std::string& path) {
  ReadResult result = queryXml(document.data(), document.size(), QueryNode::root(QueryNode(path, 1)));
  // A match recorded before the error still counts; only an error without one throws.
  if (result.hasError() && !result.hasResult(0)) {
    throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + result.getErrorText());
  }
  return result;
}

}  // namespace

std::string getValueByXPath(std::string_view document, const std::string& path) {
  return findFirst(document, path).getValue(0);
}

std::string getFragmentByXPath(std::string_view document, const std::string& path) {
  const char* start = nullptr;
  std::size_t length = 0;
  // The condition runs first and fills start and length; the string copies the bytes before the
  // temporary result goes.
  return findFirst(document, path).getFirstRange(0, start, length) ? std::string(start, length) : std::string();
}

std::string transformXml(std::string_view document, const std::string& path, const std::string& value) {
  TransformationRegistry registry;
  registry.addStaticValue(path, value);
  std::string output;
  const ReadResult result =
      queryAndTransformXml(document.data(), document.size(), QueryNode::root(), registry, &output);
  // Unlike the two readers, this throws for a fault even behind a match, and the part already
  // copied to output is lost with it.
  if (result.hasError()) {
    throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                             "): " + result.getErrorText());
  }
  return output;
}

}  // namespace tamo::util::xml
