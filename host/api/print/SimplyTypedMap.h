#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/BaseObject.h"

namespace tamo::print2 {

using EntryMap = std::map<std::string, std::string, std::less<>>;

/// Texts by name: the settings of a component, or what a fixation exports.
class SimplyTypedMap : public BaseObject {
 public:
  SimplyTypedMap() = default;
  explicit SimplyTypedMap(EntryMap eintraege) : eintraege_(std::move(eintraege)) {}

  std::optional<std::string> getStringVariable(std::string_view name) const {
    const auto eintrag = eintraege_.find(name);
    return eintrag == eintraege_.end() ? std::nullopt : std::optional(eintrag->second);
  }

  /// Replaces an earlier value.
  void setStringVariable(std::string_view name, std::string_view wert) {
    eintraege_.insert_or_assign(std::string(name), std::string(wert));
  }

  const EntryMap& getEntries() const { return eintraege_; }

 private:
  EntryMap eintraege_;
};

}  // namespace tamo::print2
