#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"
#include "rules/xml/ISteuerungsInformation.h"

namespace queltorules_30_0 {

/// Where a reader puts what it finds. The caller owns all three and keeps them alive for the call.
struct XMLReaderErgebnis {
  ISteuerungsInformation* SteuerungsInformation = nullptr;
  IDaten* Daten = nullptr;
  /// The key/value pairs of an element "Zusatzdaten", which bypass the field store.
  std::map<std::string, std::string>* Zusatzdaten = nullptr;
};

/// An error in the content of a well-formed payload.
struct XMLReaderFehler {
  std::string code;
  std::string text;
};

/// Reads the XML of one payload into a field store. A reader serves any number of reads, on one thread at a time.
class IXMLReader {
 public:
  virtual ~IXMLReader() = default;

  /// Content errors are appended to `fehler` and reading goes on. XMLException for a text that is ill-formed, has a
  /// DTD or nests too deeply; what was stored until then stays. Nothing that the text names is ever opened.
  /// `vordruckDatenarten` lists the root elements that are no part of the field names.
  virtual void read(const std::string& xml, XMLReaderErgebnis& ergebnis,
                    const std::vector<std::string>& vordruckDatenarten, ILogger* logger,
                    std::vector<XMLReaderFehler>& fehler) const = 0;
};

}  // namespace queltorules_30_0
