/*
 * Hands S-XML writing to the generic writer, set up with the meta model and the UStVA 2017 schema,
 * and returns its text unchanged.
 */
#pragma once

#include <map>
#include <string>

#include "rules/xml/SXMLWriter.h"
#include "ruleset/ustva_2017/SchemaKnoten.h"

namespace tamo_ustva_2017 {

/// The runtime's S-XML writer over this data kind's schema.
class SXMLWriter_tamo_ustva_2017 final : public queltorules_30_0::IXMLWriter {
 public:
  // The writer gets a pointer to the shared static table, not a table of its own.
  explicit SXMLWriter_tamo_ustva_2017(const queltorules_30_0::IMetaDatenartVZApp* meta)
      : writer_(meta, &schemaKnoten()) {}

  std::string write(const queltorules_30_0::IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                    const queltorules_30_0::XMLWriterModus& modus, queltorules_30_0::ILogger* logger) const override {
    return writer_.write(daten, zusatzdaten, modus, logger);
  }

 private:
  queltorules_30_0::SXMLWriter writer_;
};

}  // namespace tamo_ustva_2017
