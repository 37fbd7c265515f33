#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

namespace queltorules_30_0 {

/// What a format definition answers by meta key.
class FormatParameter {
 public:
  /// Each key is set once. It is not copied, so it must be a constant.
  void setze(std::string_view schluessel, boost::any wert);
  /// The empty value for a key that was not set.
  const boost::any& getWert(std::string_view schluessel) const;

 private:
  std::vector<std::pair<std::string_view, boost::any>> werte_;
  boost::any leer_;
};

}  // namespace queltorules_30_0
