#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/xml/IXMLReader.h"
#include "rules/xml/XmlSchemaKnoten.h"

namespace queltorules_30_0 {

class NutzdatenParser;

/// Reads a payload whose elements and attributes a schema table maps to fields.
class SXMLReader final : public IXMLReader {
 public:
  /// Meta model and table must outlive the reader; std::invalid_argument for null.
  SXMLReader(const IMetaDatenartVZApp* meta, const XmlSchemaTabelle* tabelle);
  ~SXMLReader() override;

  /// The text is taken as ISO-8859-15 whatever it declares. Control information and `vordruckDatenarten` are not used.
  /// std::invalid_argument when the store or the logger is null; XMLException also for a table that gives a field
  /// fewer indices than its containers need.
  void read(const std::string& xml, XMLReaderErgebnis& ergebnis, const std::vector<std::string>& vordruckDatenarten,
            ILogger* logger, std::vector<XMLReaderFehler>& fehler) const override;

 private:
  const IMetaDatenartVZApp& meta_;
  const XmlSchemaTabelle& tabelle_;
  std::unique_ptr<NutzdatenParser> parser_;
};

}  // namespace queltorules_30_0
