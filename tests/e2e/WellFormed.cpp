#include "tests/e2e/WellFormed.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <numeric>

#include <expat.h>

namespace tamo::test {
namespace {

int describeIso885915(void* /*data*/, const XML_Char* /*name*/, XML_Encoding* encoding) {
  constexpr std::string_view kBytes = "€ŠšŽžŒœŸ";
  // The current edition of XML 1.0 allows the euro sign in a name. Expat does not, so it is shown a letter.
  constexpr std::u16string_view kCodePoints = u"ĒŠšŽžŒœŸ";
  std::iota(std::begin(encoding->map), std::end(encoding->map), 0);
  for (std::size_t i = 0; i < kBytes.size(); ++i) encoding->map[static_cast<unsigned char>(kBytes[i])] = kCodePoints[i];
  return XML_STATUS_OK;
}

}  // namespace

bool isWellFormed(std::string_view document) {
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("ISO-8859-15"), XML_ParserFree);
  XML_SetUnknownEncodingHandler(parser.get(), describeIso885915, nullptr);
  return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
}

}  // namespace tamo::test
