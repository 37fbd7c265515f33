/*
 * Maps class names to allocators and makes a new object for each request. The engine's own
 * conditions are entered by the constructor, and further allocators join them in the same map
 * through registerAllocator. A condition is one class with an exchangeable test function, which
 * its allocator hands on to each object.
 */
#include "host/print/AllocatorRegistry.h"

#include <utility>

#include "host/api/print/FormatConditionalAssignmentPredicate.h"

namespace tamo::print2 {
namespace {

/// Judges the value of the variable "varname" and the attribute "varstringwert"; either is empty when missing.
using Test = bool (*)(const std::string& value, const std::string& expected);

class VariableCondition : public FormatConditionalAssignmentPredicate {
 public:
  explicit VariableCondition(Test test) : test_(test) {}

  // A missing variable and an empty one look the same to the test, and so do a missing and an
  // empty parameter.
  bool evaluate(FormatState* state, const std::string& /*parameter*/) override {
    const auto value = state->getVariables(SCOPE_LOCAL)->getStringVariable(getParameter("varname").value_or(""));
    return test_(value.value_or(""), getParameter("varstringwert").value_or(""));
  }

 private:
  Test test_;
};

class ConditionAllocator : public ObjectAllocator {
 public:
  explicit ConditionAllocator(Test test) : test_(test) {}

  BaseIntrusivePtr<BaseObject> create() const override { return new VariableCondition(test_); }

 private:
  Test test_;
};

}  // namespace

AllocatorRegistry::AllocatorRegistry() {
  const auto add = [this](const char* name, Test test) {
    // The key carries the prefix that createObject puts before a class name: Bedingung_istWahr is
    // found as AllocatorBedingung_istWahr.
    allocators_[name] = std::make_unique<ConditionAllocator>(test);
  };
  add("AllocatorBedingung_istWahr", [](const auto&, const auto&) { return true; });
  add("AllocatorBedingung_istGesetzt", [](const auto& value, const auto&) { return !value.empty(); });
  add("AllocatorBedingung_variablenWert", [](const auto& value, const auto& expected) { return value == expected; });
}

void AllocatorRegistry::registerAllocator(const char* name, ObjectAllocator* allocator) {
  // Ownership is taken before the name is checked, so an allocator without a name is deleted and
  // not leaked. A name already in the map gets the new allocator, even one of the engine's own.
  std::unique_ptr<ObjectAllocator> owned(allocator);
  if (name != nullptr && owned) allocators_[name] = std::move(owned);
}

BaseIntrusivePtr<BaseObject> AllocatorRegistry::createObject(const std::string& className) const {
  const auto found = allocators_.find("Allocator" + className);
  if (found == allocators_.end()) throw PrintError("template: unknown class " + className);
  return found->second->prepare(found->second->create());
}

}  // namespace tamo::print2
