#pragma once

#include "host/print/layout/Content.h"
#include "host/print/layout/Marks.h"
#include "host/print/layout/PdfDocument.h"

namespace tamo::print2 {

/// Wraps, aligns and measures lines in the fonts of a document, which it borrows.
class Typesetter {
 public:
  Typesetter(const PdfDocument& fonts, float areaWidth) : fonts_(fonts), areaWidth_(areaWidth) {}

  /// `page` is null for a flowing line. Throws PrintError for a text that no font size makes fit its box.
  Marks set(const ContentLine& line, const PagePosition* page) const;

  /// Takes the part below `height` off the marks and returns it, moved to the top. No row of text is cut.
  static Marks splitOff(Marks& marks, float height);

 private:
  struct Rows {
    std::vector<std::string_view> texts;
    float fontSize;
  };

  void addText(const Text& format, const std::string& text, Marks& marks) const;
  Rows fit(const Text& format, std::string_view text, float width) const;
  std::vector<std::string_view> wrap(std::string_view text, bool bold, float fontSize, float width) const;

  const PdfDocument& fonts_;
  float areaWidth_;
};

}  // namespace tamo::print2
