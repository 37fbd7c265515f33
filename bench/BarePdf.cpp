#include "bench/BarePdf.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

#include <hpdf.h>

namespace tamo::bench {

void writeBarePdf(const std::string& path) {
  constexpr int kLines = 50;
  // Positions are in points from the page's lower edge: the first line sits at 790 and the last at
  // 790 - 14 * 49 = 104.
  constexpr float kFontSize = 10, kLeading = 14, kLeft = 56, kTop = 790;

  // The deleter frees the document on each way out, the exceptions included.
  const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf(HPDF_New(nullptr, nullptr),
                                                                                   HPDF_Free);
  if (!pdf) throw std::runtime_error("cannot create a PDF document");
  HPDF_Page page = HPDF_AddPage(pdf.get());
  HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  HPDF_Page_SetFontAndSize(page, HPDF_GetFont(pdf.get(), "Helvetica", "ISO8859-15"), kFontSize);
  HPDF_Page_BeginText(page);
  for (int line = 0; line < kLines; ++line) {
    HPDF_Page_TextOut(page, kLeft, kTop - kLeading * static_cast<float>(line),
                      "Steuerpflichtige Umsätze zum Steuersatz von 19 %   81   10.000 €");
  }
  HPDF_Page_EndText(page);
  if (HPDF_SaveToFile(pdf.get(), path.c_str()) != HPDF_OK) throw std::runtime_error("cannot write " + path);
}

}  // namespace tamo::bench
