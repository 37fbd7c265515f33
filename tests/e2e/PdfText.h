#pragma once

#include <string>
#include <vector>

namespace tamo::test {

/// A PDF file as pdftotext reads it, in ISO-8859-15. Throws std::runtime_error when the tool fails or complains.
struct PdfText {
  /// In points from the page's top left corner.
  struct Word {
    std::string text;
    int page;
    double left, top, right, bottom;
  };

  explicit PdfText(const std::string& path);

  /// The first word with that text; there must be one.
  const Word& word(const std::string& text) const;

  /// The words of each page in the order of drawing, with one blank after each.
  std::vector<std::string> pages;
  std::string all;
  std::vector<Word> words;
};

}  // namespace tamo::test
