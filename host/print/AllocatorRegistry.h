#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api/print/IPrintEngine.h"
#include "host/print/PrintError.h"

namespace tamo::print2 {

/// Makes the objects that a page description names. It starts with the engine's own conditions:
/// Bedingung_istWahr, Bedingung_istGesetzt (an empty text is not set) and Bedingung_variablenWert.
class AllocatorRegistry : public IAllocatorRegistry {
 public:
  AllocatorRegistry();

  void registerAllocator(const char* name, ObjectAllocator* allocator) override;

  /// Never null. Throws PrintError for a class that is unknown or of another kind.
  template <class Kind>
  BaseIntrusivePtr<Kind> create(const std::string& className) const {
    auto object = boost::dynamic_pointer_cast<Kind>(createObject(className));
    if (!object) throw PrintError("template: the class " + className + " cannot be used in this place");
    return object;
  }

 private:
  BaseIntrusivePtr<BaseObject> createObject(const std::string& className) const;

  std::map<std::string, std::unique_ptr<ObjectAllocator>> allocators_;
};

}  // namespace tamo::print2
