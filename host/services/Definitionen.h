#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/Export.h"

namespace tamo::host {

struct Verfahren {
  std::string art;
  std::vector<int> faktoren;
  std::vector<int> summanden;
};

/// How a state shows its tax numbers: each of the four texts stands before one group of digits.
struct Anzeige {
  int stellenFinanzamt = 0;
  int stellenBezirk = 0;
  int stellenLaufnummer = 0;
  std::array<std::string, 4> texte;
};

struct Land {
  std::string name;
  Anzeige anzeige;
  std::shared_ptr<const Verfahren> verfahren;
  bool kenntAlleFinanzaemter = true;
  std::vector<std::string> gesperrt;
};

struct Bezirke {
  int erster = 0;
  int letzter = 0;
  std::shared_ptr<const Verfahren> verfahren;
};

struct Finanzamt {
  std::string name;
  std::string namenszusatz;
  std::array<std::string, 3> adresse;
  std::shared_ptr<const Verfahren> verfahren;  ///< null for the state's
  std::vector<Bezirke> bezirke;
};

/// The content of a definitions file; definitionen.ini explains its format.
struct Definitionen {
  std::map<int, Land> laender;  ///< by the first two digits of an office's number
  std::map<int, Finanzamt> finanzaemter;
  std::set<std::string> laenderkuerzel;
};

/// Throws a HostError that names the file and the line.
TAMO_EXPORT Definitionen parseDefinitionen(std::string_view utf8, const std::string& fileName);

TAMO_EXPORT Definitionen eingebauteDefinitionen();

}  // namespace tamo::host
