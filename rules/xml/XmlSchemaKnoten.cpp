#include "rules/xml/XmlSchemaKnoten.h"

#include <utility>

#include "rules/values/Pfade.h"

namespace queltorules_30_0 {

XmlSchemaKnoten::XmlSchemaKnoten(int id, std::string pfad, char art, std::string name, std::string indexPosition,
                                 std::string qualifizierterPfad, bool istMZI, int zusatzzahl)
    : id_(id),
      pfad_(std::move(pfad)),
      art_(art),
      name_(std::move(name)),
      indexPosition_(std::move(indexPosition)),
      qualifizierterPfad_(std::move(qualifizierterPfad)),
      istMZI_(istMZI),
      zusatzzahl_(zusatzzahl) {}

std::string XmlSchemaKnoten::getElternPfad() const { return pfadOhneLetztenTeil(pfad_); }

}  // namespace queltorules_30_0
