#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/print/IteratorAttendant.h"
#include "host/api/print/SimplyTypedMap.h"
#include "host/print/description/Vorlage.h"

namespace tamo::print2 {

/// Names and texts in document order, since a text may refer to the variables before it.
using VariableList = std::vector<std::pair<std::string, std::string>>;

/// An object that the description asks for by the name of its class.
struct ClassUse {
  std::string klassenname;
  EntryMap settings;
};

struct Komponente : ClassUse {
  std::string name;
  int nummer = 0;
};

struct Fixierungsklasse : ClassUse {
  std::vector<std::string> exportvariablen;
};

/// A "bedingtevorlage", or a plain "vorlage" as one alternative without a condition.
struct Formatvorlage {
  struct Alternative {
    std::optional<ClassUse> bedingung;
    Vorlage vorlage;
  };

  std::string id;
  std::vector<Alternative> alternativen;
};

/// An "ausgabe" or an element of the running data.
struct DescriptionNode : FormatTemplateInstanceAbstract {
  enum Kind { Ausgabe, Vordruck, Block, StatischerInhalt, Feld };

  const FormatTemplate& getTemplate() const override { return formatTemplate; }

  Kind kind = Ausgabe;
  FormatTemplate formatTemplate;
  std::string feldId;
  std::size_t vorlage = 0;  ///< index into PageDescription::formatvorlagen
  VariableList variables;
  std::vector<DescriptionNode> children;
};

/// A page description with its references resolved. It holds nothing of any filing, so it serves many printouts.
struct PageDescription {
  std::vector<Komponente> attendants;  ///< of the client's configuration, in the order of their use
  std::vector<Fixierungsklasse> fixierungsklassen;
  VariableList globaleVariablen;
  std::vector<DescriptionNode> ausgaben;
  std::vector<DescriptionNode> vordrucke;
  std::vector<Formatvorlage> formatvorlagen;
};

/// Throws a PrintError that names the line of the fault.
PageDescription parsePageDescription(const std::string& text);

}  // namespace tamo::print2
