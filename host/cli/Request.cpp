/*
 * Holds the steps behind the host's commands: an order is completed from its envelope, then a
 * request is read, processed and perhaps printed, and packed schemas are unpacked. The functions
 * share no state; what they work on comes in by reference. The service steps build on each other,
 * so a result code that forbids the next step is returned at once.
 */
#include "host/cli/Request.h"

#include <cstdint>
#include <stdexcept>

#include <zlib.h>

#include "host/api/ResultCode.h"
#include "host/services/HostError.h"
#include "host/services/PrintEngineFactory.h"
#include "util/xml/XmlReader.h"

namespace tamo::host {
namespace {

namespace xml = util::xml;

// The values are positions in the result, so their order must match the addChild calls in
// queryHeader.
enum HeaderField : int { HerstellerID, Testmerker };

xml::ReadResult queryHeader(std::string_view envelope, std::string_view stopPath) {
  xml::QueryNode header("/Quelto/TransferHeader", 1);
  header.addChild({"HerstellerID", 1});
  header.addChild({"Testmerker", 1});
  return xml::queryXml(envelope.data(), envelope.size(), xml::QueryNode::root(header), stopPath, nullptr, "ISO-8859-15")
      .getResult(0);
}

std::string valueOrEmpty(const xml::ReadResult& header, HeaderField field) {
  try {
    return header.getValue(field);
  } catch (const std::runtime_error&) {
    return {};
  }
}

}  // namespace

Auftrag withTransferHeader(Auftrag auftrag, std::string_view envelope) {
  // The header belongs before the data, which then need not be read here.
  xml::ReadResult header = queryHeader(envelope, "/Quelto/DatenTeil");
  // The second result replaces the first even if it has an error too; valueOrEmpty then decides
  // for each field by itself.
  if (header.hasError()) header = queryHeader(envelope, "");
  auftrag.hersteller = valueOrEmpty(header, HerstellerID);
  auftrag.testmerker = valueOrEmpty(header, Testmerker);
  return auftrag;
}

int check(iface::IQueltoDataProcessingService& service, Vorgang& vorgang, iface::IDefinitionsdatenService& definitionen,
          std::string& ergebnisXml) {
  const int code = service.readNutzdaten(&vorgang, nullptr);
  return code != iface::Ok ? code : service.process(&vorgang, &definitionen, nullptr, &ergebnisXml);
}

int checkAndPrint(iface::IQueltoDataProcessingService& service, Vorgang& vorgang,
                  iface::IDefinitionsdatenService& definitionen, std::string& ergebnisXml) {
  const int checked = check(service, vorgang, definitionen, ergebnisXml);
  if (checked != iface::Ok && checked != iface::HintsOnly) return checked;
  // The engine's owner is a temporary that lives until this statement ends, so the pointer is good
  // for the call to print and no longer.
  const int printed = service.print(&vorgang, &definitionen, createPrintEngine().get());
  // A check with HintsOnly and a printout with Ok give HintsOnly, so the hints are not lost.
  return printed != iface::Ok ? printed : checked;
}

std::string inflateSchema(const iface::ISchemaResolverService& service, const std::string& name) {
  const unsigned char* bytes = nullptr;
  std::uint32_t inflatedSize = 0;
  std::uint32_t size = 0;
  if (!service.resolveSchema(name.starts_with("./") ? name.substr(2) : name, &bytes, &inflatedSize, &size)) {
    throw HostError("unknown schema: " + name);
  }
  std::string text(inflatedSize, '\0');
  // Goes in as the room available and comes out as the bytes written. A stream shorter than
  // announced still gives Z_OK, hence the comparison with the size afterwards.
  uLongf length = text.size();
  if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length, bytes, size) != Z_OK || length != text.size()) {
    throw HostError("damaged schema: " + name);
  }
  return text;
}

}  // namespace tamo::host
