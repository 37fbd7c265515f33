/*
 * Reads a PDF by running pdftotext on it twice, once for the text of each page and once for the
 * place of each word. Both outputs pass through temporary files and are converted from UTF-8. The
 * constructor fills all the fields, and word() afterwards searches only what is already there.
 */
#include "tests/e2e/PdfText.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "host/services/Files.h"
#include "host/services/Utf8.h"
#include "tests/support/TemporaryDirectory.h"
#include "util/Conversion.h"
#include "util/Strings.h"

namespace tamo::test {
namespace {

std::string pdftotext(const std::string& option, const std::string& path) {
  const TemporaryDirectory files;
  // The single quotes let a path contain blanks, but a path with a single quote in it would end
  // the quoting early.
  const std::string line = "pdftotext " + option + " '" + path + "' '" + files / "text" + "' 2>'" + files / "err" + "'";
  const int status = std::system(line.c_str());
  const std::string complaint = host::readFile(files / "err");
  if (status != 0 || !complaint.empty()) throw std::runtime_error("pdftotext " + path + ": " + complaint);
  return host::fromUtf8(host::readFile(files / "text")).value();
}

}  // namespace

PdfText::PdfText(const std::string& path) {
  for (const std::string& page : util::split(pdftotext("-raw", path), "\f")) {
    std::string& text = pages.emplace_back();
    for (const std::string& piece : util::split(page, " \n")) text += piece.empty() ? "" : piece + ' ';
    all += text;
  }
  // The tool ends every page with a form feed, so two pages split into three pieces, the last of
  // them empty.
  pages.pop_back();

  int page = 0;
  for (const std::string& line : util::split(pdftotext("-bbox", path), "\n")) {
    if (line.find("<page ") != std::string::npos) ++page;
    if (line.find("<word ") == std::string::npos) continue;
    // <word xMin="1" yMin="2" xMax="3" yMax="4">text</word>
    const std::vector<std::string> parts = util::split(line, "\"<>");
    // In the line above, the odd parts up to 9 lie between the values: 2, 4, 6 and 8 are the
    // numbers and 10 is the text.
    const auto number = [&parts](int index) { return util::fromString<double>(parts.at(index)); };
    words.push_back({parts.at(10), page, number(2), number(4), number(6), number(8)});
  }
}

const PdfText::Word& PdfText::word(const std::string& text) const {
  const auto found = std::ranges::find(words, text, &Word::text);
  if (found == words.end()) throw std::runtime_error("not in the PDF: " + text);
  return *found;
}

}  // namespace tamo::test
