#pragma once

#include <string>
#include <vector>

#include "rules/xml/NutzdatenHandler.h"
#include "rules/xml/QXMLIdentifierImpl.h"

namespace queltorules_30_0 {

/// Turns the events of one Q-XML text into values, control information and Zusatzdaten.
class QXMLNutzdatenHandler final : public NutzdatenHandler {
 public:
  /// All three pointers of `ergebnis` are set.
  QXMLNutzdatenHandler(const XMLReaderErgebnis& ergebnis, const std::vector<std::string>& vordruckDatenarten,
                       ILogger& logger, std::vector<XMLReaderFehler>& fehler, xercesc::XMLTranscoder& transcoder);

 private:
  bool pruefeStartTag(const StartTag& tag) override;
  void betritt(const StartTag& tag) override { oeffne(text(tag.name)); }
  void nimmBlatt(const XMLCh* lokalerName, const std::string& wert) override;
  void zusatzdatenUmgeschaltet(bool offen) override;
  void zusatzdatumGelesen(const std::string& name, const std::string& wert) override;

  void liesSteuerungsInformation(const std::string& element, const xercesc::Attributes& attribute);
  void meldeAttribute(const std::string& element);
  /// The field that the innermost open element stands for; valid until the next call.
  const QXMLIdentifierImpl& ermittleNameUndIndizes();

  const std::vector<std::string>& vordruckDatenarten_;
  QXMLIdentifierImpl feld_{{}, {}};
};

}  // namespace queltorules_30_0
