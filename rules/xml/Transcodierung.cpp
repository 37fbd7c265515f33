/*
 * Converts between UTF-16 and ISO-8859-15 through a Xerces transcoder that the caller owns and
 * passes in. Both directions size a buffer for the worst case, convert in one call and cut the
 * buffer to the length that was written.
 */
#include "rules/xml/Transcodierung.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace queltorules_30_0 {

using xercesc::XMLTranscoder;

std::unique_ptr<XMLTranscoder> erzeugeTranscoder() {
  constexpr XMLSize_t kBlockgroesse = 4096;
  std::unique_ptr<XMLTranscoder> transcoder;
  try {
    xercesc::XMLTransService::Codes code{};
    // The service exists only while the platform is initialised, so an XmlPlattform must be alive
    // here.
    transcoder.reset(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(kNutzdatenEncoding, code, kBlockgroesse));
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::runtime_error("Could not create transcoder: Out of memory");
  }
  if (!transcoder) throw std::runtime_error("Could not create ISO-8859-15-std::string transcoder.");
  return transcoder;
}

std::string transcodiere(const XMLCh* zeichen, XMLTranscoder& transcoder) {
  // The length of a null pointer must not be taken, so null is answered first.
  return zeichen ? transcodiere(zeichen, std::char_traits<XMLCh>::length(zeichen), transcoder) : std::string();
}

std::string transcodiere(const XMLCh* zeichen, std::size_t laenge, XMLTranscoder& transcoder) {
  // Nearly all names and values are ASCII, which needs no transcoder.
  const XMLCh* ende = zeichen + laenge;
  // ASCII has the same codes in both forms, so each unit is simply narrowed to a char. An empty
  // text also ends here.
  if (std::all_of(zeichen, ende, [](XMLCh einzelnes) { return einzelnes < 0x80; })) return {zeichen, ende};

  std::string text(4 * laenge + 1, '\0');
  XMLSize_t gelesen = 0;
  // UnRep_RepChar makes the transcoder substitute a character it cannot represent instead of
  // throwing.
  text.resize(transcoder.transcodeTo(zeichen, laenge, reinterpret_cast<XMLByte*>(text.data()), text.size(), gelesen,
                                     XMLTranscoder::UnRep_RepChar));
  return text;
}

// One unit per byte is enough, since ISO-8859-15 uses one byte for each character.
XMLChText::XMLChText(std::string_view text, XMLTranscoder& transcoder) : zeichen_(text.size(), u'\0') {
  if (text.empty()) return;
  // The call demands room for the byte width of each character; the widths are not used
  // afterwards.
  std::vector<unsigned char> breiten(text.size());
  XMLSize_t gelesen = 0;
  zeichen_.resize(transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), zeichen_.data(),
                                           zeichen_.size(), gelesen, breiten.data()));
}

}  // namespace queltorules_30_0
