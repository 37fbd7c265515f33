#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/print/FormatStateVariables.h"

namespace tamo::print2 {

enum variable_scope_t : int {
  SCOPE_GLOBAL = 1,
  SCOPE_LOCAL = 2,  // of the element that the engine is working on
};

/// A printout in progress: its scopes of variables and its services. The engine owns it.
class FormatState {
 public:
  explicit FormatState(BaseIntrusivePtr<FormatStateVariables> global) : global_(std::move(global)) {}

  /// Null when there is no such scope.
  BaseIntrusivePtr<FormatStateVariables> getVariables(variable_scope_t scope) const {
    if (scope == SCOPE_GLOBAL) return global_;
    return scope == SCOPE_LOCAL && !lokale_.empty() ? lokale_.back() : nullptr;
  }

  /// The local scope around the current one; null when there is none.
  BaseIntrusivePtr<FormatStateVariables> getParentVariables() const {
    return lokale_.size() > 1 ? lokale_[lokale_.size() - 2] : nullptr;
  }

  /// Null when no service has the name.
  BaseIntrusivePtr<BaseObject> getService(std::string_view name) const {
    const auto eintrag = services_.find(name);
    return eintrag == services_.end() ? nullptr : eintrag->second;
  }

  // For the engine:

  void setService(std::string_view name, BaseIntrusivePtr<BaseObject> service) {
    services_.insert_or_assign(std::string(name), std::move(service));
  }

  /// Opens an empty local scope inside the current one, or inside the global one. It lives at least until closeScope.
  FormatStateVariables& openScope() {
    const auto umgebung = lokale_.empty() ? global_ : lokale_.back();
    return *lokale_.emplace_back(new FormatStateVariables(umgebung, ++letzteContextId_));
  }

  void closeScope() {
    if (!lokale_.empty()) lokale_.pop_back();
  }

 private:
  BaseIntrusivePtr<FormatStateVariables> global_;
  std::vector<BaseIntrusivePtr<FormatStateVariables>> lokale_;
  std::map<std::string, BaseIntrusivePtr<BaseObject>, std::less<>> services_;
  int letzteContextId_ = 0;
};

}  // namespace tamo::print2
