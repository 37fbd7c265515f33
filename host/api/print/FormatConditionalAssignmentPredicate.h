#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/FormatState.h"
#include "host/api/print/SimplyTypedMap.h"

namespace tamo::print2 {

/// The class behind a "bedingung" element: it decides whether its alternative of a template is printed.
class FormatConditionalAssignmentPredicate : public BaseObject {
 public:
  /// `parameter` is the id of the conditional template.
  virtual bool evaluate(FormatState* state, const std::string& parameter) = 0;

  /// An attribute of the element, such as "varname".
  virtual std::optional<std::string> getParameter(std::string_view name) const {
    return parameter_.getStringVariable(name);
  }
  /// The engine hands over the element's attributes before it evaluates.
  virtual void setParameters(EntryMap parameter) { parameter_ = SimplyTypedMap(std::move(parameter)); }

 private:
  SimplyTypedMap parameter_;
};

}  // namespace tamo::print2
