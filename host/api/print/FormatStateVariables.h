#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "host/api/print/BaseObject.h"

namespace tamo::print2 {

/// One scope of variables. Reading falls back on the enclosing scopes; writing stays in this one and hides theirs.
class FormatStateVariables : public BaseObject {
 public:
  FormatStateVariables() = default;
  FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> umgebung, int contextId)
      : umgebung_(std::move(umgebung)), contextId_(contextId) {}

  /// Tells the scopes of one printout apart in the log; 0 is the global one.
  int getContextId() const { return contextId_; }

  bool hasVariable(std::string_view name) const { return finde(name) != nullptr; }

  /// A number reads as its decimal text.
  std::optional<std::string> getStringVariable(std::string_view name) const {
    if (const auto zahl = getIntVariable(name)) return std::to_string(*zahl);
    if (const auto zahl = getUnsignedVariable(name)) return std::to_string(*zahl);
    return get<std::string>(name);
  }
  /// These two find only a variable that was set with their type.
  std::optional<int> getIntVariable(std::string_view name) const { return get<int>(name); }
  std::optional<unsigned> getUnsignedVariable(std::string_view name) const { return get<unsigned>(name); }

  void setStringVariable(std::string_view name, std::string_view wert) { set(name, std::string(wert)); }
  void setIntVariable(std::string_view name, int wert) { set(name, wert); }
  void setUnsignedVariable(std::string_view name, unsigned wert) { set(name, wert); }

 private:
  using Wert = std::variant<std::string, int, unsigned>;

  const Wert* finde(std::string_view name) const {
    for (const auto* bereich = this; bereich; bereich = bereich->umgebung_.get()) {
      if (const auto eintrag = bereich->werte_.find(name); eintrag != bereich->werte_.end()) return &eintrag->second;
    }
    return nullptr;
  }

  template <typename T>
  std::optional<T> get(std::string_view name) const {
    const T* wert = std::get_if<T>(finde(name));
    return wert ? std::optional(*wert) : std::nullopt;
  }

  template <typename T>
  void set(std::string_view name, T wert) {
    werte_[std::string(name)] = std::move(wert);
  }

  BaseIntrusivePtr<FormatStateVariables> umgebung_;
  int contextId_ = 0;
  std::map<std::string, Wert, std::less<>> werte_;
};

}  // namespace tamo::print2
