/*
 * Hands S-XML reading to the generic reader, set up with the meta model and the UStVA 2017 schema;
 * the arguments of read pass through unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/xml/SXMLReader.h"
#include "ruleset/ustva_2017/SchemaKnoten.h"

namespace tamo_ustva_2017 {

/// The runtime's S-XML reader over this data kind's schema.
class SXMLReader_tamo_ustva_2017 final : public queltorules_30_0::IXMLReader {
 public:
  // The schema table is a static, so the pointer stays valid after construction.
  explicit SXMLReader_tamo_ustva_2017(const queltorules_30_0::IMetaDatenartVZApp* meta)
      : reader_(meta, &schemaKnoten()) {}

  void read(const std::string& xml, queltorules_30_0::XMLReaderErgebnis& ergebnis,
            const std::vector<std::string>& vordruckDatenarten, queltorules_30_0::ILogger* logger,
            std::vector<queltorules_30_0::XMLReaderFehler>& fehler) const override {
    reader_.read(xml, ergebnis, vordruckDatenarten, logger, fehler);
  }

 private:
  queltorules_30_0::SXMLReader reader_;
};

}  // namespace tamo_ustva_2017
