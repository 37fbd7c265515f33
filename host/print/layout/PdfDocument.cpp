/*
 * Draws marks through libharu and returns the finished file. Callers give millimetres from the top
 * left, which are converted to points from the bottom left. Most libharu calls go unchecked one by
 * one: the document remembers an error, and check() turns it into a PrintError at the end of an
 * operation. addPage() must come before draw(), and bytes() after the last drawing.
 */
#include "host/print/layout/PdfDocument.h"

#include <cmath>
#include <new>

#include "host/print/PrintError.h"

namespace tamo::print2 {
namespace {

constexpr const char* kEncoding = "ISO8859-15";
constexpr float kUnitsPerEm = 1000;
// Both in em.
constexpr float kUnderlineOffset = 0.15F;
constexpr float kUnderlineWidth = 0.05F;

float pdfX(float mm) { return mm * kPointsPerMm; }
// PDF counts upwards from the lower edge, so 297 mm from the top becomes 0.
float pdfY(float mm) { return (kPageHeight - mm) * kPointsPerMm; }

}  // namespace

PdfDocument::PdfDocument() : document_(HPDF_New(nullptr, nullptr)) {
  if (!document_) throw std::bad_alloc();
  regular_ = HPDF_GetFont(document_.get(), "Helvetica", kEncoding);
  bold_ = HPDF_GetFont(document_.get(), "Helvetica-Bold", kEncoding);
  check();
}

float PdfDocument::textWidth(std::string_view text, bool bold, float fontSize) const {
  const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(text.data());
  const HPDF_UINT units = HPDF_Font_TextWidth(bold ? bold_ : regular_, bytes, text.size()).width;
  check();
  // libharu measures in thousandths of an em. At 9 points, 2000 units are 18 points, or 6.35 mm.
  return static_cast<float>(units) / kUnitsPerEm * fontSize / kPointsPerMm;
}

void PdfDocument::addPage() {
  page_ = HPDF_AddPage(document_.get());
  check();
  HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  // A new page starts with black as its fill colour, whatever the last one used. Without this
  // reset, setFill could skip a colour that the new page still needs.
  fill_ = {};
}

void PdfDocument::draw(const Marks& marks, float left, float top) {
  // Boxes come first so that filled ones lie beneath the text.
  for (const BoxMark& box : marks.boxes) drawBox(box, left, top);
  for (const TextMark& text : marks.texts) drawText(text, left, top);
  check();
}

std::string PdfDocument::bytes() {
  HPDF_SaveToStream(document_.get());
  check();
  HPDF_UINT32 size = HPDF_GetStreamSize(document_.get());
  std::string result(size, '\0');
  HPDF_ReadFromStream(document_.get(), reinterpret_cast<HPDF_BYTE*>(result.data()), &size);
  check();
  return result;
}

void PdfDocument::drawBox(const BoxMark& box, float left, float top) {
  const Farbe& farbe = box.format->farbe;
  const bool filled = box.format->rahmen == 0;
  if (filled) {
    setFill(farbe);
  } else {
    HPDF_Page_SetRGBStroke(page_, farbe.red, farbe.green, farbe.blue);
    HPDF_Page_SetLineWidth(page_, box.format->rahmen * kPointsPerMm);
  }
  // The rectangle is given by its lower left corner, so the height is added before the conversion.
  HPDF_Page_Rectangle(page_, pdfX(left + box.x), pdfY(top + box.y + box.height), box.width * kPointsPerMm,
                      box.height * kPointsPerMm);
  (filled ? HPDF_Page_Fill : HPDF_Page_Stroke)(page_);
}

void PdfDocument::drawText(const TextMark& mark, float left, float top) {
  const Text& format = *mark.format;
  const float x = pdfX(left + mark.x);
  const float y = pdfY(top + mark.y);
  const float cos = std::cos(format.radians());
  const float sin = std::sin(format.radians());
  setFill(format.farbe);
  HPDF_Page_BeginText(page_);
  HPDF_Page_SetFontAndSize(page_, format.fett ? bold_ : regular_, mark.fontSize);
  // Turns the text anticlockwise around the start of its baseline; at 90 degrees cos is 0 and sin
  // is 1, and it runs upwards.
  HPDF_Page_SetTextMatrix(page_, cos, sin, -sin, cos, x, y);
  HPDF_Page_ShowText(page_, mark.text.c_str());
  HPDF_Page_EndText(page_);
  if (!format.unterstrichen) return;
  // The underline is a filled rectangle in the text's colour, drawn after EndText because paths
  // are not allowed inside a text object. It is turned by the same matrix, and restoring the state
  // keeps that from affecting later marks. At 10 points it starts 1.5 points below the baseline
  // and is 0.5 high.
  HPDF_Page_GSave(page_);
  HPDF_Page_Concat(page_, cos, sin, -sin, cos, x, y);
  HPDF_Page_Rectangle(page_, 0, -kUnderlineOffset * mark.fontSize,
                      textWidth(mark.text, format.fett, mark.fontSize) * kPointsPerMm, kUnderlineWidth * mark.fontSize);
  HPDF_Page_Fill(page_);
  HPDF_Page_GRestore(page_);
}

void PdfDocument::setFill(const Farbe& farbe) {
  // Skips needless colour changes. This works only while every change of the fill colour goes
  // through here.
  if (farbe != fill_) HPDF_Page_SetRGBFill(page_, farbe.red, farbe.green, farbe.blue);
  fill_ = farbe;
}

void PdfDocument::check() const {
  if (const HPDF_STATUS status = HPDF_GetError(document_.get()); status != HPDF_OK) {
    throw PrintError("libharu reports error " + std::to_string(status));
  }
}

}  // namespace tamo::print2
