#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <hpdf.h>

#include "host/print/layout/Marks.h"

namespace tamo::print2 {

/// A4 pages in Helvetica, built in memory; the only user of libharu. Its failures are PrintErrors.
class PdfDocument {
 public:
  PdfDocument();

  /// In millimetres.
  float textWidth(std::string_view text, bool bold, float fontSize) const;

  void addPage();
  /// Draws on the newest page, with the marks' origin that far from its top left corner.
  void draw(const Marks& marks, float left, float top);

  std::string bytes();

 private:
  struct Free {
    void operator()(HPDF_Doc document) const { HPDF_Free(document); }
  };

  void drawBox(const BoxMark& box, float left, float top);
  void drawText(const TextMark& mark, float left, float top);
  void setFill(const Farbe& farbe);
  void check() const;

  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, Free> document_;
  HPDF_Font regular_ = nullptr;
  HPDF_Font bold_ = nullptr;
  HPDF_Page page_ = nullptr;
  Farbe fill_;
};

}  // namespace tamo::print2
