#pragma once

#include <string>

#include "rules/engine/IApplikationsBed.h"
#include "rules/results/ErgebnisWrapper.h"
#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"

namespace queltorules_30_0 {

class IMetaDataValidierung;
class ValidierungsModus;

/// Stands around a validator call and, however the call ends, writes it to the debug log as a test case: what was
/// asked for, which fields were given (never their values) and what was found.
class TestfallProtokoll {
 public:
  /// Copies the two collections; all else must outlive the guard. std::invalid_argument for null.
  TestfallProtokoll(const IDaten* daten, const ErgebnisWrapper* ergebnisWrapper, IdentifierMenge felder,
                    Applikationsbedingungen applikationsbedingungen, const ValidierungsModus& modus, ILogger* logger,
                    const IMetaDataValidierung* meta, bool istCheckAll);
  TestfallProtokoll(const TestfallProtokoll&) = delete;
  TestfallProtokoll& operator=(const TestfallProtokoll&) = delete;
  ~TestfallProtokoll();

  /// One debug line, if that level is enabled. When the XML cannot be built, the line says so.
  void logTestfall() const;
  std::string erzeugeTestfallXml() const;

 private:
  std::string darstellungXml() const;

  const ErgebnisWrapper* ergebnisWrapper_;
  const IDaten* daten_;
  IdentifierMenge felder_;
  Applikationsbedingungen applikationsbedingungen_;
  const ValidierungsModus* modus_;
  ILogger* logger_;
  const IMetaDataValidierung* meta_;
  bool istCheckAll_;
};

}  // namespace queltorules_30_0
