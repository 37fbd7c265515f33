#pragma once

#include <string>
#include <vector>

#include "comp/tamooxa2/print/Allocators.h"
#include "host/api/print/FormatFixationExternalClass.h"

namespace tamo::ustva {

/// The fixation of the built-in template: it exports what the pages show besides the form's lines, such as senders,
/// kind of filing, period and tax number.
class UStVAVorbereitung : public print2::FormatFixationExternalClass {
 public:
  /// Exports nothing when there is no block to print. A period that is no number gives boost::bad_lexical_cast.
  void evaluate(print2::FormatState* state, std::vector<std::string> namen, print2::SimplyTypedMap* konfiguration,
                print2::SimplyTypedMap* exportVariablen) override;
  void finalize(print2::FormatState* /*state*/) override {}
};

using AllocatorUStVAVorbereitung = print2::Allocator<UStVAVorbereitung>;

}  // namespace tamo::ustva
