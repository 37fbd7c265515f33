#include "comp/tamooxa2/pipeline/IProcessingStep.h"

#include <boost/core/demangle.hpp>

namespace tamo::oxa2 {

int countIfNamed(const std::type_info& type, const std::string& name) {
  return boost::core::demangle(type.name()) == name ? 1 : 0;
}

}  // namespace tamo::oxa2
