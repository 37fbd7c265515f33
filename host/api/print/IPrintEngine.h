#pragma once

#include <string>

#include "host/api/IVorgang.h"
#include "host/api/print/BaseObject.h"
#include "host/api/print/IPrintDaten.h"

namespace tamo::print2 {

/// Makes the objects of one class that a page description can name: a FormatFixationExternalClass, an
/// IteratorAttendant or a FormatConditionalAssignmentPredicate. The engine finds out which by dynamic_cast.
class ObjectAllocator {
 public:
  virtual ~ObjectAllocator() = default;

  /// A new object, never null.
  virtual BaseIntrusivePtr<BaseObject> create() const = 0;
  /// The engine passes each new object through here and uses the result.
  virtual BaseIntrusivePtr<BaseObject> prepare(BaseIntrusivePtr<BaseObject> objekt) const { return objekt; }
};

class IAllocatorRegistry {
 public:
  virtual ~IAllocatorRegistry() = default;

  /// The class X of a page description is made by the allocator named "Allocator" + X. The registry copies the name,
  /// owns the allocator and replaces an earlier one of that name. The allocator's code is the plugin's, so the
  /// registry must be destroyed before the plugin is unloaded.
  virtual void registerAllocator(const char* name, ObjectAllocator* allocator) = 0;
};

/// Renders a page description as PDF. The host owns it.
///
/// For each block the engine calls the plugin back in this order:
///  1. It sets up a FormatState: the global variables that PrintVariablen.h lists as the engine's, and under
///     DataSetServiceTaMoDataImplName a service that holds a DataItemDataField for every value of the block.
///  2. It runs each fixation, copies what that exported to the global scope, and then adds the page description's
///     own global variables, which may refer to the exported ones.
///  3. It walks the running data. Each form, block and field gets a local scope with the element's own variables;
///     then the attendants' begin hooks run in the configured order, the element is laid out from the variables now
///     visible, the end hooks run and the scope is closed.
///  4. It evaluates a condition whenever it meets one, in whatever scope is open.
class IPrintEngine {
 public:
  virtual ~IPrintEngine() = default;

  /// Writes the file that `daten` names; 0 when it is written. `mehrereBloecke` tells that the request has further
  /// blocks; `optionen` is reserved and 0. The engine keeps nothing of the arguments.
  virtual int print(plugin2::iface::IVorgang* vorgang, plugin2::iface::IPrintDaten* daten,
                    const std::string& seitenbeschreibung, bool mehrereBloecke, int optionen) = 0;
  /// Owned by the engine, never null.
  virtual IAllocatorRegistry* getAllocatorRegistry() = 0;
};

}  // namespace tamo::print2
