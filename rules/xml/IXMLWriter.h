#pragma once

#include <map>
#include <string>

#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"
#include "rules/verify/IDefdatenSteuernummer.h"

namespace queltorules_30_0 {

class DarstellungsInformation;

/// The settings of one write. Neither pointer is owned.
struct XMLWriterModus {
  /// How the stored values are displayed; null writes them as they stand.
  const DarstellungsInformation* Darstellung = nullptr;
  /// For converting tax numbers; may be null.
  const IDefdatenSteuernummer* DefdatenSteuernummer = nullptr;
  /// Must be empty.
  std::string Vorsatz;
  /// Must be true.
  bool ErsetzeXMLSonderzeichen = true;
};

/// Turns a field store into the XML of one payload.
class IXMLWriter {
 public:
  virtual ~IXMLWriter() = default;

  /// The text is ISO-8859-15 and has no XML declaration. A key of `zusatzdaten` names an element or attribute by its
  /// qualified path or its last step ("@version"). std::invalid_argument for whatever has no place in the document.
  virtual std::string write(const IDaten& daten, const std::map<std::string, std::string>& zusatzdaten,
                            const XMLWriterModus& modus, ILogger* logger) const = 0;
};

}  // namespace queltorules_30_0
