#include "rules/formats/DarstellungsFormat.h"

#include <algorithm>
#include <array>

namespace queltorules_30_0 {
namespace {

using namespace DarstellungsSchluessel;

constexpr std::array kAlleSchluessel{kDezimalTrenner,
                                     kWertWahr,
                                     kWertFalsch,
                                     kDatumTrenner,
                                     kDatumBereichTrenner,
                                     kDatumNullenOptional,
                                     kDatumReihenfolge,
                                     kKonvertiereEnumerationen,
                                     kKonvertiereSteuernummer};

void pruefeSchluessel(const DarstellungsInformation& information) {
  for (const auto& [paar, wert] : information.getEintraege()) {
    if (std::ranges::find(kAlleSchluessel, paar.first) == kAlleSchluessel.end()) {
      throw UngueltigeDarstellungsInformationException("Ungueltiger Schluessel '" + paar.first +
                                                       "' in Darstellungsinformation verwendet.");
    }
  }
}

}  // namespace

DarstellungsFormat::DarstellungsFormat(char vorgabeDezimalTrenner, const DarstellungsInformation& information,
                                       int vzJahr)
    : information_(information),
      datum_(information, vzJahr),
      konvertiereSteuernummer_(information.getWert(kKonvertiereSteuernummer) == "j"),
      konvertiereEnumerationen_(information.getWert(kKonvertiereEnumerationen) == "j"),
      hatDezimalTrenner_(information.getEintraege().contains({std::string(kDezimalTrenner), std::string()})),
      wertWahr_(information.getWert(kWertWahr)),
      wertFalsch_(information.getWert(kWertFalsch)),
      vorgabeDezimalTrenner_(vorgabeDezimalTrenner),
      dezimalTrenner_(vorgabeDezimalTrenner) {
  pruefeSchluessel(information);
  if (!hatDezimalTrenner_) return;
  const std::string& trenner = information.getWert(kDezimalTrenner);
  if (trenner != "." && trenner != ",") {
    throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                     "' in Darstellungsinformation.");
  }
  dezimalTrenner_ = trenner.front();
}

std::string DarstellungsFormat::getDezimalTrennerMuster(int index) { return std::array{"\\.", ","}.at(index); }

std::string DarstellungsFormat::erzeugeDarstellungsMuster(std::string_view feldFormat) const {
  return datum_.erzeugeDarstellungsMuster(feldFormat);
}

std::string DarstellungsFormat::parse(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const {
  return hatEintraege() ? datum_.parse(wert, feldFormat, teilbekannt) : std::string(wert);
}

std::string DarstellungsFormat::formatiere(std::string_view wert, std::string_view feldFormat, bool teilbekannt) const {
  return hatEintraege() ? datum_.formatiere(wert, feldFormat, teilbekannt) : std::string(wert);
}

std::string DarstellungsFormat::parseBereich(std::string_view wert, std::string_view feldFormat,
                                             std::string_view vorgabeTrenner, int jahreswechsel) const {
  return hatEintraege() ? datum_.parseBereich(wert, feldFormat, vorgabeTrenner, jahreswechsel) : std::string(wert);
}

std::string DarstellungsFormat::formatiereBereich(std::string_view wert, std::string_view feldFormat,
                                                  std::string_view vorgabeTrenner, int jahreswechsel) const {
  return hatEintraege() ? datum_.formatiereBereich(wert, feldFormat, vorgabeTrenner, jahreswechsel) : std::string(wert);
}

}  // namespace queltorules_30_0
