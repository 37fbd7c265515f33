/*
 * Composes the XML from plain strings, innermost part first: payload fills the fields of one
 * return, block puts the ticket header before it, and writeEnvelope streams the blocks between the
 * opening and closing tags. The content depends on the running number alone, so the same call
 * writes the same bytes again. Texts go in unescaped and must hold no markup characters.
 */
#include "bench/Envelope.h"

#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace tamo::bench {
namespace {

std::string element(const std::string& name, const std::string& content) {
  return '<' + name + '>' + content + "</" + name + '>';
}

// A list rather than a map, so that the elements come out in the order in which they are written
// down.
std::string fields(std::initializer_list<std::pair<const char*, std::string>> values) {
  std::string text;
  for (const auto& [name, value] : values) text += element(name, value);
  return text;
}

std::string payload(int number) {
  // The amounts repeat after 977 returns: number 1000 adds 23, which makes Kz81 10023.
  const auto euros = [number](int base) { return std::to_string(base + number % 977); };
  const std::string lieferant =
      fields({{"Name", "Steuerbüro Weiß"}, {"Strasse", "Beispielstraße 12"}, {"PLZ", "12345"}, {"Ort", "Musterstadt"}});
  const std::string unternehmer = fields({{"Bezeichnung", "Bäckerei Müller " + std::to_string(number)},
                                          {"Str", "Mühlenweg"},
                                          {"Hausnummer", "7"},
                                          {"Ort", "Musterstadt"},
                                          {"PLZ", "12345"}});
  // The period stays within two digits from 01 to 09: number 8 gives "09" and number 9 gives "01"
  // again.
  const std::string voranmeldung = fields({{"Jahr", "2017"},
                                           {"Zeitraum", '0' + std::to_string(1 + number % 9)},
                                           {"Steuernummer", "9181081508155"},
                                           {"Kz09", "12345"},
                                           {"Kz35", euros(500)},
                                           {"Kz36", euros(80) + ".00"},
                                           {"Kz41", euros(2400)},
                                           {"Kz43", euros(700)},
                                           {"Kz61", euros(19) + ".50"},
                                           {"Kz66", euros(1234) + ".56"},
                                           {"Kz81", euros(10000)},
                                           {"Kz83", euros(1095) + ".44"},
                                           {"Kz86", euros(5000)},
                                           {"Kz89", euros(100)}});
  // Four fields of the supplier, five of the company, 14 of the return and the date make up the
  // 24.
  return R"(<Anmeldungssteuern art="UStVA" version="201701">)" + element("DatenLieferant", lieferant) +
         element("Erstellungsdatum", "20171009") +
         element("Steuerfall",
                 element("Unternehmer", unternehmer) + element("Umsatzsteuervoranmeldung", voranmeldung)) +
         "</Anmeldungssteuern>";
}

std::string block(int number) {
  const std::string header = R"(<NutzdatenHeader version="11">)" + element("NutzdatenTicket", std::to_string(number)) +
                             R"(<Empfaenger id="F">9181</Empfaenger></NutzdatenHeader>)";
  return element("Nutzdatenblock", header + element("Nutzdaten", payload(number)));
}

}  // namespace

void writeEnvelope(const std::string& path, int returns) {
  std::ofstream file(path, std::ios::binary);
  file << R"(<?xml version="1.0" encoding="ISO-8859-15"?>)" << '\n'
       << R"(<Quelto xmlns="http://example.org/queltoxml/schema/v11"><TransferHeader version="11">)"
       << fields({{"Verfahren", "QueltoAnmeldung"}, {"DatenArt", "UStVA"}, {"HerstellerID", "12345"}})
       << "</TransferHeader><DatenTeil>\n";
  // Only one block is in memory at a time. Numbering from 1 gives each block of the envelope its
  // own ticket.
  for (int number = 1; number <= returns; ++number) file << block(number) << '\n';
  file << "</DatenTeil></Quelto>\n";
  // Buffered output may fail only when it is flushed. A file that could not be opened is noticed
  // here too, because the stream stays in its failed state.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace tamo::bench
