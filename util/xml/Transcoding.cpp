/*
 * Converts text between the parser's 16-bit units and 8-bit bytes. transcode() and XStr share the
 * transcoder that defaultTranscoder() builds on its first call. transcode() copies its input, lets
 * toBytes() convert it and handles a refusal as the mode says.
 */
#include "util/xml/Transcoding.h"

#include <new>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

namespace tamo::util::xml {
namespace {

// Gives one "?" for each unit from 0x80 up, so "Zoë" becomes "Zo?" although the default encoding
// has an "ë".
std::string asciiOnly(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) bytes += unit < 0x80 ? static_cast<char>(unit) : '?';
  return bytes;
}

}  // namespace

// platform_ is declared before transcoder_, so it exists before the library is used here and
// outlives the transcoder.
Transcoder::Transcoder(std::string encoding, std::size_t blockSize) : encoding_(std::move(encoding)) {
  auto outcome = xercesc::XMLTransService::Ok;
  try {
    transcoder_.reset(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding_.c_str(), outcome, blockSize));
  } catch (const xercesc::OutOfMemoryException&) {
    throw std::bad_alloc();
  }
  if (outcome != xercesc::XMLTransService::Ok || !transcoder_) {
    throw std::runtime_error("StrX Internal Error: Could not create " + encoding_ + "-std::string transcoder.");
  }
}

std::string Transcoder::toBytes(const std::u16string& text) const {
  if (text.empty()) return {};
  const xercesc::TranscodeToStr bytes(text.data(), text.size(), transcoder_.get());
  return reinterpret_cast<const char*>(bytes.str());
}

const Transcoder& defaultTranscoder() {
  static const Transcoder transcoder(defaultEncoding(), 4096);
  return transcoder;
}

std::string transcode(const XMLCh* text, std::ptrdiff_t length, FailureMode mode) {
  if (text == nullptr) return {};
  // The copy ends in a terminator, which toBytes() needs and a slice given by length may lack.
  const auto units = length < 0 ? std::u16string(text) : std::u16string(text, length);
  try {
    return defaultTranscoder().toBytes(units);
  } catch (const xercesc::OutOfMemoryException&) {
    // Lack of memory is passed on in every mode, so not even Silent hides it.
    throw std::bad_alloc();
  } catch (const xercesc::XMLException& failure) {
    if (mode == FailureMode::Replacing) return asciiOnly(units);
    if (mode == FailureMode::Silent) return {};
    // Silent keeps a message that cannot be converted from throwing in its turn.
    throw std::runtime_error(std::string("Fehler beim Transkodieren von Unicode zu ") + defaultEncoding() +
                             ". Nachricht: \"" + transcode(failure.getMessage(), kUpToTerminator, FailureMode::Silent) +
                             "\" Fehlercode: " + std::to_string(failure.getCode()));
  }
}

std::ostream& operator<<(std::ostream& out, const StrX& text) { return out << text.str(); }

// The default encoding has one byte per character, so one unit per byte is room enough.
XStr::XStr(std::string_view text) : text_(text.size(), u'\0') {
  if (text.empty()) return;
  std::vector<unsigned char> bytesPerUnit(text.size());
  XMLSize_t bytesRead = 0;
  text_.resize(defaultTranscoder().get().transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                                       text_.data(), text_.size(), bytesRead, bytesPerUnit.data()));
}

}  // namespace tamo::util::xml
