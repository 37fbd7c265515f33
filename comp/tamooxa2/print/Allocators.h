#pragma once

#include "comp/tamooxa2/print/BasicIteratorAttendant.h"
#include "comp/tamooxa2/print/Bedingung_nichtFuerFABestimmt.h"
#include "comp/tamooxa2/print/PropertyPublisherAttendant.h"
#include "host/api/print/IPrintEngine.h"

namespace tamo::print2 {

/// Lets the engine make objects of one of the plugin's print classes.
template <typename Klasse>
class Allocator : public ObjectAllocator {
 public:
  BaseIntrusivePtr<BaseObject> create() const override { return new Klasse; }
};

using AllocatorBasicIteratorAttendant = Allocator<BasicIteratorAttendant>;
using AllocatorPropertyPublisherAttendant = Allocator<PropertyPublisherAttendant>;
using AllocatorBedingung_nichtFuerFABestimmt = Allocator<Bedingung_nichtFuerFABestimmt>;

}  // namespace tamo::print2
