#pragma once

#include "host/api/print/DataSetServiceTaMoDataImpl.h"

namespace tamo::print2 {

/// The service with a DataItemDataField for each value of the block that is not empty. It borrows `daten`.
BaseIntrusivePtr<DataSetServiceTaMoDataImpl> readDataSet(plugin2::iface::IPrintDaten& daten);

}  // namespace tamo::print2
