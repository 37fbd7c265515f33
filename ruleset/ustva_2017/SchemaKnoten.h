#pragma once

#include "rules/xml/XmlSchemaKnoten.h"

namespace tamo_ustva_2017 {

/// The payload's elements and attributes in document order, derived from the field table.
queltorules_30_0::XmlSchemaTabelle erzeugeSchemaKnoten();

/// That table, built on first use.
const queltorules_30_0::XmlSchemaTabelle& schemaKnoten();

}  // namespace tamo_ustva_2017
