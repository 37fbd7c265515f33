/*
 * Reads a definitions file into the maps that hold its states, offices and state codes. The text
 * is split into sections first, then Reader handles them in file order by the kind in their
 * heading. This order matters: a method must stand before the states and offices that name it, and
 * a state before its offices. Each kind of section has its entries taken out one by one, and what
 * is left over is refused. The first mistake ends the reading with a HostError.
 */
#include "host/services/Definitionen.h"

#include <algorithm>
#include <utility>

#include "host/services/HostError.h"
#include "host/services/IniFile.h"
#include "host/services/Utf8.h"
#include "util/Conversion.h"
#include "util/Strings.h"

namespace tamo::host {
namespace {

constexpr std::string_view kMitSummanden = "2er-Verfahren";
constexpr std::string_view kArten[] = {"11er-Verfahren", "11er-Verfahren-NRW", "modifiziertes 11er-Verfahren",
                                       kMitSummanden};

// Drops the empty pieces that lie between neighbouring blanks.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> pieces = util::split(text, util::kWhitespace);
  std::erase(pieces, "");
  return pieces;
}

int number(const IniEntry& entry, std::string_view text, int lowest, int highest) {
  // Text that is no number becomes lowest - 1 and so fails the range test as well; for 10 to 99
  // that is 9.
  const int value = util::fromStringOrDefault(text, lowest - 1);
  if (value < lowest || value > highest) {
    entry.fail("expected a number from " + util::toString(lowest) + " to " + util::toString(highest));
  }
  return value;
}

std::vector<int> twelveNumbers(const IniEntry& entry) {
  std::vector<int> values;
  for (const std::string& word : words(entry.value)) values.push_back(number(entry, word, 0, 9999));
  if (values.size() != 12) entry.fail("expected twelve numbers");
  return values;
}

/// The plugin compiles a pattern by recursion, so a long one could overrun the stack.
std::string readMuster(const IniEntry& entry) {
  constexpr std::size_t kLongest = 500;
  if (entry.value.size() > kLongest) entry.fail("longer than " + std::to_string(kLongest) + " characters");
  return entry.value;
}

// Each round takes the text before the next group letter, then the run of the group's own letter.
// FFF/BBB/UUUUP gives the texts "", "/", "/" and "" and the counts 3, 3, 4 and 1. Letters out of
// order make a count wrong or stay in rest, and the test after the loop refuses both.
Anzeige readAnzeige(const IniEntry& entry) {
  constexpr std::string_view kGroups = "FBUP";
  Anzeige anzeige;
  std::array<int, kGroups.size()> stellen{};
  std::string rest = entry.value;
  for (std::size_t group = 0; group < kGroups.size(); ++group) {
    anzeige.texte[group] = util::takeLeft(rest, rest.find_first_of(kGroups));
    stellen[group] = static_cast<int>(util::takeLeft(rest, rest.find_first_not_of(kGroups[group])).size());
  }
  const auto [finanzamt, bezirk, laufnummer, pruefziffer] = stellen;
  if (!rest.empty() || finanzamt < 2 || finanzamt > 4 || bezirk == 0 || bezirk + laufnummer != 7 || pruefziffer != 1) {
    entry.fail("expected two to four F, then seven B and U, then P, as in FFF/BBB/UUUUP");
  }
  anzeige.stellenFinanzamt = finanzamt;
  anzeige.stellenBezirk = bezirk;
  anzeige.stellenLaufnummer = laufnummer;
  return anzeige;
}

// Collects the result over one pass; read gives it away, so a Reader serves once.
class Reader {
 public:
  Definitionen read(std::vector<IniSection> sections) && {
    for (IniSection& section : sections) {
      readSection(section);
      section.expectNoMore();
    }
    if (definitionen_.laender.empty()) throw IniError(1, "no [Land] section");
    return std::move(definitionen_);
  }

 private:
  void readSection(IniSection& section) {
    const std::string& kind = section.heading().key;
    if (kind == "Verfahren") return readVerfahren(section);
    if (kind == "Land") return readLand(section);
    if (kind == "Finanzamt") return readFinanzamt(section);
    if (kind != "Laenderkuerzel") section.heading().fail("unknown section");
    for (const IniEntry& entry : section.takeAll("gueltig")) {
      for (const std::string& kuerzel : words(entry.value)) definitionen_.laenderkuerzel.insert(kuerzel);
    }
  }

  void readVerfahren(IniSection& section) {
    const IniEntry art = section.takeRequired("art");
    if (std::ranges::count(kArten, art.value) == 0) art.fail("unknown kind of method");
    auto verfahren = std::make_shared<Verfahren>();
    verfahren->art = art.value;
    verfahren->faktoren = twelveNumbers(section.takeRequired("faktoren"));
    // With the other kinds the list stays empty, and a summanden entry counts as left over.
    if (art.value == kMitSummanden) verfahren->summanden = twelveNumbers(section.takeRequired("summanden"));
    if (!verfahren_.emplace(section.heading().value, verfahren).second) section.heading().fail("given twice");
  }

  void readLand(IniSection& section) {
    Land land;
    land.name = section.heading().value;
    if (land.name.empty()) section.heading().fail("needs a name");
    land.anzeige = readAnzeige(section.takeRequired("anzeige"));
    const IniEntry verfahren = section.takeRequired("verfahren");
    land.verfahren = findVerfahren(verfahren, verfahren.value);

    const IniEntry finanzaemter = section.takeOptional("finanzaemter");
    // A missing entry means the same as alle: an office number of the state is then known even if
    // it is not listed.
    land.kenntAlleFinanzaemter = finanzaemter.value.empty() || finanzaemter.value == "alle";
    if (!land.kenntAlleFinanzaemter && finanzaemter.value != "genannte") finanzaemter.fail("expected alle or genannte");
    for (const IniEntry& entry : section.takeAll("gesperrt")) land.gesperrt.push_back(readMuster(entry));

    const IniEntry nummern = section.takeRequired("nummern");
    for (const std::string& word : words(nummern.value)) {
      // One section can serve several numbers. Each gets its own copy of land, so land must be
      // filled completely before this loop; the copies share the method.
      if (!definitionen_.laender.emplace(number(nummern, word, 10, 99), land).second) nummern.fail(word + " is taken");
    }
  }

  void readFinanzamt(IniSection& section) {
    const IniEntry& heading = section.heading();
    const int nummer = number(heading, heading.value, 1000, 9999);
    // 1234 / 100 gives 12, the key of the state.
    if (!definitionen_.laender.contains(nummer / 100)) heading.fail("belongs to no [Land] above");
    if (definitionen_.finanzaemter.contains(nummer)) heading.fail("given twice");

    Finanzamt& amt = definitionen_.finanzaemter[nummer];
    amt.name = section.takeOptional("name").value;
    amt.namenszusatz = section.takeOptional("namenszusatz").value;
    for (std::size_t i = 0; i < amt.adresse.size(); ++i) {
      amt.adresse[i] = section.takeOptional("adresse" + util::toString(i + 1)).value;
    }
    const IniEntry verfahren = section.takeOptional("verfahren");
    if (!verfahren.value.empty()) amt.verfahren = findVerfahren(verfahren, verfahren.value);
    for (const IniEntry& entry : section.takeAll("bezirke")) amt.bezirke.push_back(readBezirke(entry));
  }

  // "100-199 Neues Verfahren" gives 100, 199 and the name, which may contain blanks because all
  // that is left belongs to it. letzter is tested against erster, so a range that runs backwards
  // is refused.
  Bezirke readBezirke(const IniEntry& entry) const {
    std::string rest = entry.value;
    const int erster = number(entry, util::nextToken(rest, '-'), 0, 9999);
    const int letzter = number(entry, util::nextToken(rest, ' '), erster, 9999);
    return {erster, letzter, findVerfahren(entry, util::trim(rest))};
  }

  // Knows only the methods read so far. The shared pointer keeps the method alive after the Reader
  // is gone.
  std::shared_ptr<const Verfahren> findVerfahren(const IniEntry& entry, const std::string& name) const {
    const auto found = verfahren_.find(name);
    if (found == verfahren_.end()) entry.fail("no [Verfahren " + name + "] above");
    return found->second;
  }

  Definitionen definitionen_;
  std::map<std::string, std::shared_ptr<const Verfahren>> verfahren_;
};

}  // namespace

Definitionen parseDefinitionen(std::string_view utf8, const std::string& fileName) {
  try {
    return Reader().read(parseIni(utf8));
  } catch (const IniError& failure) {
    // Puts the file name in front of the message; exceptions other than IniError pass through
    // unchanged.
    throw HostError(fileName + ':' + toUtf8(failure.what()));
  }
}

}  // namespace tamo::host
