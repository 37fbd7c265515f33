#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

#include "util/xml/XercesPlatform.h"

/// Between the parser's 16-bit text and the system's 8-bit text.
namespace tamo::util::xml {

constexpr const char* defaultEncoding() { return "ISO-8859-15"; }

/// A transcoder of the parser library that is safe to keep for any length of time.
class Transcoder {
 public:
  /// Throws std::runtime_error when the library does not know the encoding.
  Transcoder(std::string encoding, std::size_t blockSize);

  const std::string& getEncoding() const { return encoding_; }
  xercesc::XMLTranscoder& get() const { return *transcoder_; }

  /// Throws the library's exceptions, for one when the encoding lacks a character. To describe that, the library
  /// looks one unit beyond it, so the text must be terminated.
  std::string toBytes(const std::u16string& text) const;

 private:
  XercesPlatform platform_;
  std::string encoding_;
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

/// The process-wide transcoder for the default encoding. From its first use on, the parser library stays initialised.
const Transcoder& defaultTranscoder();

/// What to do when the library refuses a text.
enum class FailureMode {
  Replacing,  ///< write "?" for everything but ASCII
  Throwing,   ///< throw std::runtime_error
  Silent,     ///< give the empty text
};

inline constexpr std::ptrdiff_t kUpToTerminator = -1;

/// A null pointer gives the empty text.
std::string transcode(const XMLCh* text, std::ptrdiff_t length = kUpToTerminator,
                      FailureMode mode = FailureMode::Throwing);

/// 16-bit text converted to 8 bits.
class StrX {
 public:
  StrX(const XMLCh* text, bool replaceOnFailure) : StrX(text, kUpToTerminator, replaceOnFailure) {}
  StrX(const XMLCh* text, std::ptrdiff_t length, bool replaceOnFailure)
      : text_(transcode(text, length, replaceOnFailure ? FailureMode::Replacing : FailureMode::Throwing)) {}

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

std::ostream& operator<<(std::ostream& out, const StrX& text);

/// 8-bit text converted to 16 bits.
class XStr {
 public:
  explicit XStr(std::string_view text);
  XStr(const char* text, std::size_t length) : XStr(std::string_view(text, length)) {}

  const XMLCh* c_str() const { return text_.c_str(); }
  std::size_t length() const { return text_.size(); }
  std::u16string_view view() const { return text_; }

 private:
  std::u16string text_;
};

}  // namespace tamo::util::xml
