#pragma once

#include <string>
#include <vector>

namespace queltorules_30_0 {

/// One element or attribute of a payload's XML schema, and where its value lives in the field store.
class XmlSchemaKnoten {
 public:
  enum Art : char {
    Vordruck = 'V',        // the form element; counted at index position 0
    Kontext = 'K',         // a container
    KontextUndFeld = 'S',  // a container that has a value of its own
    Feld = 'F',            // an element or attribute with a value
    KeinFeld = 'X',        // an attribute that is never read into the field store
  };

  XmlSchemaKnoten(int id, std::string pfad, char art, std::string name, std::string indexPosition,
                  std::string qualifizierterPfad, bool istMZI, int zusatzzahl);
  XmlSchemaKnoten(const XmlSchemaKnoten&) = default;
  XmlSchemaKnoten(XmlSchemaKnoten&&) = default;
  XmlSchemaKnoten& operator=(const XmlSchemaKnoten&) = default;
  XmlSchemaKnoten& operator=(XmlSchemaKnoten&&) = default;
  virtual ~XmlSchemaKnoten() = default;

  /// The position in document order.
  int getId() const { return id_; }
  /// The XML path with a namespace in every step: "/{urn:a}:Wurzel/{}:@version".
  const std::string& getPfad() const { return pfad_; }
  char getArt() const { return art_; }
  /// How messages name a form element.
  const std::string& getName() const { return name_; }
  /// A container's path in field-name form, "/Wurzel/Zeile". Its last step is the index that counts the container.
  const std::string& getIndexPosition() const { return indexPosition_; }
  /// The value's name in the field store. Its last step is the index that counts the field.
  const std::string& getQualifizierterPfad() const { return qualifizierterPfad_; }
  /// Whether the node is the repeated line that the second index counts where field names are unique.
  bool istMZI() const { return istMZI_; }
  int getZusatzzahl() const { return zusatzzahl_; }

  /// The XML path up to its last "/".
  std::string getElternPfad() const;

  bool istKontext() const { return art_ == Kontext || art_ == KontextUndFeld; }
  bool istFeld() const { return art_ == Feld || art_ == KontextUndFeld; }

 private:
  int id_;
  std::string pfad_;
  char art_;
  std::string name_;
  std::string indexPosition_;
  std::string qualifizierterPfad_;
  bool istMZI_;
  int zusatzzahl_;
};

/// All nodes of a schema in document order. Paths and field names are unique, and every node's parent is listed.
using XmlSchemaTabelle = std::vector<XmlSchemaKnoten>;

}  // namespace queltorules_30_0
