#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/xml/IXMLReader.h"

namespace queltorules_30_0 {

class NutzdatenParser;

/// Reads a payload without a schema: every element without child elements is a value, named by the path of element
/// names from the root and indexed by the occurrence number of each. Keep one reader for many payloads: it reuses its
/// parser, and no payload influences the next.
class QXMLReader final : public IXMLReader {
 public:
  QXMLReader();
  ~QXMLReader() override;

  /// The text's XML declaration names its encoding. std::runtime_error for an empty text; std::invalid_argument when
  /// the logger or a pointer of `ergebnis` is null.
  void read(const std::string& xml, XMLReaderErgebnis& ergebnis, const std::vector<std::string>& vordruckDatenarten,
            ILogger* logger, std::vector<XMLReaderFehler>& fehler) const override;

 private:
  std::unique_ptr<NutzdatenParser> parser_;
};

}  // namespace queltorules_30_0
