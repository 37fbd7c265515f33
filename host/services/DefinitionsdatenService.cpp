/*
 * Answers questions about states, tax offices and check digit methods from the definitions that
 * the service holds. A state is found by the first two digits of an office number, an office by
 * all four. A number without an entry gives NotFound, false, null or an empty result rather than
 * an exception. The two data classes refer to the definitions instead of copying them, so an
 * answer object is cheap but depends on the service.
 */
#include "host/services/DefinitionsdatenService.h"

#include "host/api/IFinanzamtsdaten.h"
#include "util/NumberText.h"

namespace tamo::host {
namespace {

enum Answer : int { Found = 0, NotFound = 1 };

// The counts and the texts follow different orders: getStellen1 counts the Bezirk digits, yet
// getText1 stands before those of the Finanzamt, as texte keeps the order in which the number is
// shown.
class Formatierungsdaten : public iface::IFormatierungsdaten {
 public:
  explicit Formatierungsdaten(const Anzeige& anzeige) : anzeige_(anzeige) {}

  int getStellen1() const override { return anzeige_.stellenBezirk; }
  int getStellen2() const override { return anzeige_.stellenFinanzamt; }
  int getStellen3() const override { return 1; }  // the check digit
  int getStellen4() const override { return anzeige_.stellenLaufnummer; }
  std::string getText1() const override { return anzeige_.texte[0]; }
  std::string getText2() const override { return anzeige_.texte[1]; }
  std::string getText3() const override { return anzeige_.texte[2]; }
  std::string getText4() const override { return anzeige_.texte[3]; }

 private:
  const Anzeige& anzeige_;
};

class Pruefziffernverfahrensdaten : public iface::IPruefziffernverfahrensdaten {
 public:
  explicit Pruefziffernverfahrensdaten(const Verfahren& verfahren) : verfahren_(verfahren) {}

  std::string getVerfahren() const override { return verfahren_.art; }
  std::vector<int> getFaktoren() const override { return verfahren_.faktoren; }
  std::vector<int> getSummanden() const override { return verfahren_.summanden; }

 private:
  const Verfahren& verfahren_;
};

template <class Value>
const Value* find(const std::map<int, Value>& values, int key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

bool hasDigits(const std::string& text, std::size_t count) { return text.size() == count && util::isDigits(text); }

// The narrowest rule wins: the first range that holds the Bezirk, then the office's own method,
// then the state's. With 100-199 listed, 150 takes the method of that range and 200 that of the
// office, if it has one.
const Verfahren& verfahrenOf(const Land& land, const Finanzamt* amt, int bezirksnummer) {
  if (amt == nullptr) return *land.verfahren;
  for (const Bezirke& bezirke : amt->bezirke) {
    if (bezirke.erster <= bezirksnummer && bezirksnummer <= bezirke.letzter) return *bezirke.verfahren;
  }
  return amt->verfahren ? *amt->verfahren : *land.verfahren;
}

}  // namespace

int DefinitionsdatenService::konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const {
  // The form is four digits for the office, a 0, seven for Bezirk and Laufnummer together, and the
  // check digit. The fixed positions used for cutting rely on this test.
  if (!hasDigits(steuernummer, 13) || steuernummer[4] != '0') return NotFound;
  const Land* land = find(definitionen_.laender, util::toInt(steuernummer.substr(0, 2)));
  if (land == nullptr) return NotFound;
  // Binds by position, so the order of the fields in Anzeige matters here.
  const auto& [finanzamt, bezirk, laufnummer, texte] = land->anzeige;
  // 1234056789013 with FFF/BBB/UUUUP becomes 234/567/89013: the last three digits of 1234, then
  // 567, 8901 and 3.
  landesform = texte[0] + steuernummer.substr(4 - finanzamt, finanzamt) + texte[1] + steuernummer.substr(5, bezirk) +
               texte[2] + steuernummer.substr(5 + bezirk, laufnummer) + texte[3] + steuernummer.back();
  return Found;
}

int DefinitionsdatenService::getFinanzamtsdaten(const std::string& bundesfinanzamtsnummer,
                                                iface::IFinanzamtsdaten& daten, int /*optionen*/) const {
  if (!hasDigits(bundesfinanzamtsnummer, 4)) return NotFound;
  const Finanzamt* amt = find(definitionen_.finanzaemter, util::toInt(bundesfinanzamtsnummer));
  if (amt == nullptr) return NotFound;
  daten.setFeld01(bundesfinanzamtsnummer);
  daten.setName(amt->name);
  daten.setNameZusatz(amt->namenszusatz);
  daten.setAdressteil1(amt->adresse[0]);
  daten.setAdressteil2(amt->adresse[1]);
  daten.setAdressteil3(amt->adresse[2]);
  return Found;
}

bool DefinitionsdatenService::istFinanzamtBekannt(int bundesfinanzamtsnummer) const {
  const Land* land = find(definitionen_.laender, bundesfinanzamtsnummer / 100);
  // In a state that knows all its offices, 1299 is known without an entry, though
  // getFinanzamtsdaten finds nothing for it.
  return land != nullptr &&
         (land->kenntAlleFinanzaemter || definitionen_.finanzaemter.contains(bundesfinanzamtsnummer));
}

std::string DefinitionsdatenService::getBundesland(int landnr) const {
  const Land* land = find(definitionen_.laender, landnr);
  return land == nullptr ? std::string() : land->name;
}

iface::IFormatierungsdaten* DefinitionsdatenService::getFormatierung(int landnr) const {
  const Land* land = find(definitionen_.laender, landnr);
  return land == nullptr ? nullptr : new Formatierungsdaten(land->anzeige);
}

iface::IPruefziffernverfahrensdaten* DefinitionsdatenService::getPruefziffernverfahren(int landnr,
                                                                                       int bundesfinanzamtsnummer,
                                                                                       int bezirksnummer) const {
  const Land* land = find(definitionen_.laender, landnr);
  if (land == nullptr) return nullptr;
  // An office without an entry is no failure here: null leads to the state's method.
  const Finanzamt* amt = find(definitionen_.finanzaemter, bundesfinanzamtsnummer);
  return new Pruefziffernverfahrensdaten(verfahrenOf(*land, amt, bezirksnummer));
}

// An unknown state gives an empty list, just like a state without patterns.
std::vector<std::pair<std::string, std::string>> DefinitionsdatenService::getNegativmuster(int landnr) const {
  std::vector<std::pair<std::string, std::string>> muster;
  if (const Land* land = find(definitionen_.laender, landnr)) {
    for (const std::string& ausdruck : land->gesperrt) muster.emplace_back(ausdruck, "");
  }
  return muster;
}

bool DefinitionsdatenService::istLaenderkuerzelGueltig(const std::string& kuerzel) const {
  return definitionen_.laenderkuerzel.contains(kuerzel);
}

}  // namespace tamo::host
