#include "comp/tamooxa2/print/formatter/Formatter.h"

#include <string_view>
#include <utility>

#include "comp/tamooxa2/logging/Log.h"
#include "comp/tamooxa2/print/formatter/DatumFormatter.h"
#include "comp/tamooxa2/print/formatter/DefaultFormatter.h"
#include "comp/tamooxa2/print/formatter/ZahlFormatter.h"
#include "util/Characters.h"

namespace tamo::print2::businesslogic::formatter {
namespace {

template <typename T>
const Formatter* instanz() {
  static const T formatter;
  return &formatter;
}

constexpr std::pair<std::string_view, const Formatter* (*)()> kFormatter[] = {
    {"String", instanz<StringFormatter>},
    {"Zahl", instanz<ZahlFormatter>},
    {"Datum", instanz<DatumFormatter>},
    {"DatumBereich", instanz<DatumBereichFormatter>},
    {"GeldBetragMitCent", instanz<GeldMitCentFormatter>},
    {"GeldBetragOhneCent", instanz<GeldOhneCentFormatter>},
    {"Ja", instanz<JaFormatter>},
    {"JaNein", instanz<JaNeinFormatter>},
    {"EMail", instanz<VordefiniertFormatter>},
    {"IDNr", instanz<VordefiniertFormatter>},
    {"IBAN", instanz<VordefiniertFormatter>},
    {"BIC", instanz<VordefiniertFormatter>},
    {"Steuernummer", instanz<VordefiniertFormatter>},
    {"Bundesfinanzamtsnummer", instanz<VordefiniertFormatter>},
    {"Länderkürzel", instanz<VordefiniertFormatter>},
    {"Laenderkuerzel", instanz<VordefiniertFormatter>},
    {"UStIdNr", instanz<VordefiniertFormatter>},
    {"DATUM_MMJJ", instanz<VordefiniertFormatter>},
    {"DATUM_TTMMJJ", instanz<VordefiniertFormatter>},
    {"Enumeration", instanz<EnumerationFormatter>},
    {"NichtAbgeschlosseneEnumeration", instanz<StringFormatter>},
};

}  // namespace

std::string Formatter::beide(std::string wert, std::string* kennzahlWert) {
  setze(kennzahlWert, wert);
  return wert;
}

void Formatter::setze(std::string* kennzahlWert, const std::string& wert) {
  if (kennzahlWert) *kennzahlWert = wert;
}

const Formatter* getFormatter(std::string& feldformat) {
  for (const auto& [name, formatter] : kFormatter) {
    if (name == feldformat) return formatter();
  }
  oxa2::logError("Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
  feldformat = "String";
  return instanz<StringFormatter>();
}

std::string nurZiffern(const std::string& text) { return util::digitsOnly(text); }

}  // namespace tamo::print2::businesslogic::formatter
