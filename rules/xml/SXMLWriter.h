#pragma once

#include <map>
#include <memory>
#include <string>

#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/xml/IXMLWriter.h"
#include "rules/xml/XmlSchemaKnoten.h"

namespace queltorules_30_0 {

/// Writes every value at the element or attribute that a schema table names for its field, in the table's order.
class SXMLWriter final : public IXMLWriter {
 public:
  /// Meta model and table must outlive the writer; std::invalid_argument for null.
  SXMLWriter(const IMetaDatenartVZApp* meta, const XmlSchemaTabelle* tabelle);
  ~SXMLWriter() override;

  /// Fields that do not belong to the payload are left out. What a value's conversion throws passes through. The
  /// logger is not used.
  std::string write(const IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                    const XMLWriterModus& modus, ILogger* logger) const override;

 private:
  struct Kodierung;

  const IMetaDatenartVZApp& meta_;
  const XmlSchemaTabelle& tabelle_;
  std::unique_ptr<Kodierung> kodierung_;
};

}  // namespace queltorules_30_0
