#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

// Conversion between the parser's 16-bit characters and the runtime's ISO-8859-15 texts.
namespace queltorules_30_0 {

inline constexpr const XMLCh* kNutzdatenEncoding = u"ISO-8859-15";

/// The parser platform must outlive the transcoder. std::runtime_error when none can be made.
std::unique_ptr<xercesc::XMLTranscoder> erzeugeTranscoder();

/// A character outside ISO-8859-15 becomes the transcoder's replacement character. Null gives the empty text.
std::string transcodiere(const XMLCh* zeichen, xercesc::XMLTranscoder& transcoder);
std::string transcodiere(const XMLCh* zeichen, std::size_t laenge, xercesc::XMLTranscoder& transcoder);

/// A text in the form that the parser takes.
class XMLChText {
 public:
  XMLChText(std::string_view text, xercesc::XMLTranscoder& transcoder);

  /// Zero-terminated; valid as long as this object.
  const XMLCh* get() const { return zeichen_.c_str(); }

 private:
  std::u16string zeichen_;
};

}  // namespace queltorules_30_0
