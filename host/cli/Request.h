#pragma once

#include <string>
#include <string_view>

#include "host/api/IDefinitionsdatenService.h"
#include "host/api/IQueltoDataProcessingService.h"
#include "host/api/ISchemaResolverService.h"
#include "host/services/Vorgang.h"

namespace tamo::host {

/// The order with the maker's id and the test marker of the envelope's transfer header. What cannot be read there
/// is empty: judging the envelope is the plugin's job.
Auftrag withTransferHeader(Auftrag auftrag, std::string_view envelope);

/// Reads the request and, when that succeeds, processes it; returns the last result code. The result document goes in
/// and out as IQueltoDataProcessingService::process describes.
int check(iface::IQueltoDataProcessingService& service, Vorgang& vorgang, iface::IDefinitionsdatenService& definitionen,
          std::string& ergebnisXml);

/// Checks the request and, when that finds at most hints, prints it. Returns the code of a failed printout, else that
/// of the check. The request should say `mitDruck`, so that no file is written unless all can be.
int checkAndPrint(iface::IQueltoDataProcessingService& service, Vorgang& vorgang,
                  iface::IDefinitionsdatenService& definitionen, std::string& ergebnisXml);

/// The text of a schema; "./" before the name is ignored. Throws HostError for an unknown or damaged one.
std::string inflateSchema(const iface::ISchemaResolverService& service, const std::string& name);

}  // namespace tamo::host
