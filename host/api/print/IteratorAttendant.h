#pragma once

#include <string>

#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/XMLConfigComponent.h"

namespace tamo::print2 {

/// What a plugin may know of an element of the running data.
struct FormatTemplate {
  std::string vordruckName;  // of the "vordruck" that the element is or lies in
};

/// An element of the running data while the engine works on it. The engine implements and owns it.
class FormatTemplateInstanceAbstract {
 public:
  virtual ~FormatTemplateInstanceAbstract() = default;

  virtual const FormatTemplate& getTemplate() const = 0;
};

/// Accompanies the engine through the running data and sets the variables that the page description prints.
///
/// The element's own local scope is open during both of its hooks, and its end hook follows those of its children. No
/// pointer is null, and none may be kept.
class IteratorAttendant : public XMLConfigComponent {
 public:
  using Element = FormatTemplateInstanceAbstract;

  /// Around the whole of the running data; a plugin's attendant reads its configuration here.
  virtual void beginIteration(FormatState*, const Element*) {}
  virtual void endIteration(FormatState*, const Element*) {}
  virtual void beginBlock(FormatState*, const Element*) {}
  virtual void endBlock(FormatState*, const Element*) {}
  /// Only for a field that has a value, which is the service's current field meanwhile. A BaseIntrusivePtr of the
  /// engine holds `feld`, so the hook may make another.
  virtual void beginField(FormatState*, const Element*, DataField* /*feld*/) {}
  virtual void endField(FormatState*, const Element*) {}
  /// Around fixed content, such as a heading.
  virtual void beginStaticField(FormatState*, const Element*) {}
  virtual void endStaticField(FormatState*, const Element*) {}
  virtual void beginIndexedStaticField(FormatState*, const Element*) {}
  virtual void endIndexedStaticField(FormatState*, const Element*) {}
  /// Around one form; they count from 1.
  virtual void beginPrintout(FormatState*, const Element*, unsigned /*vordruckNr*/) {}
  virtual void endPrintout(FormatState*, const Element*) {}
  virtual void beginSubArea(FormatState*, const Element*, int /*untersachbereich*/) {}
  virtual void endSubArea(FormatState*, const Element*) {}
  /// Around one row of a block that repeats.
  virtual void beginMultiBlock(FormatState*, const Element*, int /*mzi*/) {}
  virtual void endMultiBlock(FormatState*, const Element*) {}
  virtual void beginIndexedBlock(FormatState*, const Element*) {}
  virtual void endIndexedBlock(FormatState*, const Element*) {}
  virtual void beginTrigger(FormatState*, const Element*) {}
  virtual void endTrigger(FormatState*, const Element*) {}
  virtual void beginMehrfachangabe(FormatState*, const Element*) {}
  virtual void endMehrfachangabe(FormatState*, const Element*) {}
};

}  // namespace tamo::print2
