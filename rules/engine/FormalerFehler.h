#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/IMetaDataValidierung.h"
#include "rules/values/IIdentifier.h"

// The checks that every value goes through, whatever its format. Each answers the first fault that it finds.
namespace queltorules_30_0 {

struct FormalerFehler {
  std::string_view schluessel;
  /// "<fieldName>" stands for the field's path.
  std::string meldung;
  /// Whether it is also logged at info level.
  bool mitInfozeile = true;
};

FormalerFehler unbekanntesFeld();

std::optional<FormalerFehler> pruefeAnzahlIndizes(const IIdentifier& feld, const FeldInfo& info);
/// For an identifier with the right number of indices.
std::optional<FormalerFehler> pruefeInstanznummern(const IIdentifier& feld, const FeldInfo& info);
std::optional<FormalerFehler> pruefeUntersachbereich(const IIdentifier& feld, const FeldInfo& info);

/// Also turns every "\r\n" of a value that is not too long into "\n". The character set has one entry per byte value.
std::optional<FormalerFehler> pruefeText(std::string& wert, const std::vector<bool>& zeichensatz);

}  // namespace queltorules_30_0
