#pragma once

#include "rules/engine/QueltoRulesException.h"

namespace queltorules_30_0 {

/// A payload could not be parsed.
class XMLException : public QueltoRulesException {
 public:
  using QueltoRulesException::QueltoRulesException;
};

}  // namespace queltorules_30_0
