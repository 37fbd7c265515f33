#pragma once

#include <string>

#include "host/api/IDefinitionsdatenService.h"
#include "host/api/IHostContext.h"
#include "host/api/IVorgang.h"

namespace tamo::print2 {
class IPrintEngine;
}

namespace tamo::plugin2::iface {

/// Reads, checks and prints a request, in that order. Every pointer is borrowed for the call, every answer is a
/// ResultCode, and exceptions reach the caller. The untyped arguments are not looked at and may be null.
class IQueltoDataProcessingService {
 public:
  virtual ~IQueltoDataProcessingService() = default;

  /// Reads the envelope and, on success, hands the payload list to the request.
  virtual int readNutzdaten(IVorgang* vorgang, void* zusatz) = 0;
  virtual int zusatzOperation1(void* erstes, void* zweites) = 0;
  virtual int zusatzOperation2(void* erstes, void* zweites, void* drittes) = 0;
  /// `*ergebnisXml` comes in as the result document of earlier processing, or empty. With Ok, PlausibilityErrors and
  /// HintsOnly it is replaced by the new document; otherwise it stays.
  virtual int process(IVorgang* vorgang, IDefinitionsdatenService* definitionsdaten, void* zusatz,
                      std::string* ergebnisXml) = 0;
  /// Has the engine write one PDF file for each payload block.
  virtual int print(IVorgang* vorgang, IDefinitionsdatenService* definitionsdaten, print2::IPrintEngine* engine) = 0;

  /// The context that the service was created with, and owns.
  virtual IHostContext* getContext() = 0;
  virtual const IHostContext* getContext() const = 0;
};

}  // namespace tamo::plugin2::iface
