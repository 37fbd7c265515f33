#include "comp/tamooxa2/services/AuswahlListenWriter.h"

#include "comp/tamooxa2/XmlFormat.h"

namespace tamo::oxa2 {

AuswahlListenWriter::AuswahlListenWriter(std::string* output) : XmlStreamWriter(output, kXmlEncoding, true) {
  setDefaultNamespace(kAuswahlListenNamespace);
}

AuswahlListenWriter::~AuswahlListenWriter() noexcept(false) {
  if (listen_.empty()) return;
  writeStartDocument();
  writeStartElement("TamoGetAuswahlListen");
  for (const auto& [feldkennung, werte] : listen_) {
    writeStartElement("AuswahlListe");
    writeTextElement("Feldkennung", feldkennung);
    for (const std::string& wert : werte) writeTextElement("ListenElement", wert);
    writeEndElement();
  }
  writeEndDocument();
}

}  // namespace tamo::oxa2
