/*
 * Turns the XML of a page description into the structures that the interpreter runs. The reader
 * goes through the sections in a fixed order, because later ones refer to earlier ones: classes
 * are registered before templates are read, and nodes look up their templates by id. An element in
 * the wrong place or an unresolved reference ends the reading with an error at that element.
 */
#include "host/print/description/PageDescription.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "host/api/print/PrintUtil.h"

namespace tamo::print2 {
namespace {

constexpr std::string_view kKlient = "swhersteller";
constexpr std::string_view kRenderer = "FormatTemplateRenderer";
constexpr std::string_view kRendererClass = "FormatTemplateRendererIndexed";

std::vector<std::string> splitList(const std::string* list) {
  std::vector<std::string> names;
  if (list != nullptr) PrintUtil_splitStringX(*list, ", ", names);
  return names;
}

bool isVariable(const XmlElement& element) { return element.name == "variable" || element.name == "textvariable"; }

std::pair<std::string, std::string> readVariable(const XmlElement& element) {
  if (!isVariable(element)) element.failMisplaced();
  return {element.required("varname"), element.required("varstringwert")};
}

ClassUse readClassUse(const XmlElement& element) {
  ClassUse use{element.required("klassenname"), {}};
  for (const XmlElement& variable : element.children) use.settings.insert(readVariable(variable));
  return use;
}

// The first configuration that lists the client counts. Whole list entries are compared, so a
// longer name that merely contains it does not match.
const XmlElement& findKonfiguration(const XmlElement& konfigurationen) {
  for (const XmlElement& konfiguration : konfigurationen.children) {
    if (std::ranges::count(splitList(konfiguration.find("klienten")), kKlient) > 0) return konfiguration;
  }
  konfigurationen.fail("none is for the client " + std::string(kKlient));
}

// The number is the component's position among all children, from 0: the third one gets 2, however
// many of them are used.
Komponente findKomponente(const XmlElement& konfiguration, std::string_view name) {
  int nummer = 0;
  for (const XmlElement& komponente : konfiguration.children) {
    if (komponente.required("name") == name) return {readClassUse(komponente), std::string(name), nummer};
    ++nummer;
  }
  konfiguration.fail("the component " + std::string(name) + " is missing");
}

// Reads one description only, since the ids, the registered classes and the result gather in its
// members and read moves the result out.
class DescriptionReader {
 public:
  PageDescription read(const XmlElement& root) && {
    if (root.name != "tamoprint") root.fail("this is no page description");
    for (const XmlElement& element : root.children) {
      if (element.name == "registrierklasse") layout_.registerClass(element);
    }
    readAttendants(findKonfiguration(root.child("konfigurationen")));
    for (const XmlElement& element : root.child("formatvorlagen").children) readFormatvorlage(element);
    for (const XmlElement& element : root.child("fixierungen").children) readFixierung(element);
    for (const XmlElement& element : root.child("laufdaten").children) {
      if (element.name != "vordruck") element.failMisplaced();
      // The form's name is handed down to every node beneath it.
      result_.vordrucke.push_back(readNode(element, DescriptionNode::Vordruck, {element.required("name")}));
    }
    return std::move(result_);
  }

 private:
  void readAttendants(const XmlElement& konfiguration) {
    Komponente renderer = findKomponente(konfiguration, kRenderer);
    if (renderer.klassenname != kRendererClass) konfiguration.fail("unknown class " + renderer.klassenname);
    // The renderer's own setting names the attendants, and the order of that list is the order in
    // which the interpreter calls them.
    for (const std::string& name : splitList(&renderer.settings["benutzeKomponenten"])) {
      result_.attendants.push_back(findKomponente(konfiguration, name));
    }
  }

  void readFormatvorlage(const XmlElement& element) {
    Formatvorlage vorlage{element.required("id"), {}};
    if (element.name == "vorlage") {
      // A plain template becomes a single alternative without a condition, so the interpreter
      // treats both kinds alike.
      vorlage.alternativen.push_back({std::nullopt, layout_.read(element)});
    } else if (element.name == "bedingtevorlage") {
      for (const XmlElement& alternative : element.child("alternativen").children) {
        const XmlElement& bedingung = alternative.child("bedingung");
        // All attributes of the condition become its settings, which is how varname and
        // varstringwert reach the engine's own conditions.
        vorlage.alternativen.push_back({ClassUse{bedingung.required("auswerten"), bedingung.attributes},
                                        layout_.read(alternative.child("vorlage"))});
      }
    } else {
      element.failMisplaced();
    }
    // The size before the push_back is the position the template is about to take: the first gets
    // 0. The id must be copied here, before the template is moved.
    if (!indexById_.emplace(vorlage.id, result_.formatvorlagen.size()).second) element.fail("the id is used twice");
    result_.formatvorlagen.push_back(std::move(vorlage));
  }

  // The three kinds go into separate lists. Order is kept within a list only, so the interpreter
  // runs all classes before it defines any global variable, however they are mixed here.
  void readFixierung(const XmlElement& element) {
    if (element.name == "fixierungsklasse") {
      result_.fixierungsklassen.push_back({readClassUse(element), splitList(element.find("exportvariablen"))});
    } else if (element.name == "globalevariablen") {
      for (const XmlElement& variable : element.children) result_.globaleVariablen.push_back(readVariable(variable));
    } else if (element.name == "ausgabe") {
      result_.ausgaben.push_back(readNode(element, DescriptionNode::Ausgabe, {}));
    } else {
      element.failMisplaced();
    }
  }

  DescriptionNode readNode(const XmlElement& element, DescriptionNode::Kind kind, const FormatTemplate& form) const {
    DescriptionNode node;
    node.kind = kind;
    node.formatTemplate = form;
    if (kind == DescriptionNode::Feld) node.feldId = element.required("id");
    const auto vorlage = indexById_.find(element.required("vorlageRef"));
    if (vorlage == indexById_.end()) element.failValue("vorlageRef");
    // An index stays valid when the vector grows or the finished description is moved.
    node.vorlage = vorlage->second;
    for (const XmlElement& child : element.children) {
      if (isVariable(child)) {
        // Variables belong to the node itself and may stand between its children; their order is
        // kept, as later ones can refer to earlier ones.
        node.variables.push_back(readVariable(child));
      } else {
        node.children.push_back(readNode(child, kindOf(child, kind), form));
      }
    }
    return node;
  }

  // Only forms and blocks may have child nodes. Beneath an output, a field or static content,
  // anything but a variable is misplaced, and so is a form inside another.
  static DescriptionNode::Kind kindOf(const XmlElement& element, DescriptionNode::Kind parent) {
    if (parent == DescriptionNode::Vordruck || parent == DescriptionNode::Block) {
      if (element.name == "block") return DescriptionNode::Block;
      if (element.name == "statischerinhalt") return DescriptionNode::StatischerInhalt;
      if (element.name == "feld") return DescriptionNode::Feld;
    }
    element.failMisplaced();
  }

  VorlageReader layout_;
  std::map<std::string, std::size_t, std::less<>> indexById_;
  PageDescription result_;
};

}  // namespace

PageDescription parsePageDescription(const std::string& text) { return DescriptionReader().read(parseXml(text)); }

}  // namespace tamo::print2
