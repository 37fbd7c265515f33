#include "host/services/PrintEngineFactory.h"

#include <filesystem>
#include <string>

#include <dlfcn.h>

#include "host/services/HostError.h"

namespace tamo::host {
namespace {

using Factory = print2::IPrintEngine* (*)();

Factory loadFactory() {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&loadFactory), &self) == 0) throw HostError("cannot find the print engine");
  const auto library = std::filesystem::path(self.dli_fname).replace_filename("libtamoprint.so");
  void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* factory = handle != nullptr ? dlsym(handle, "tamo_create_print_engine") : nullptr;
  if (factory == nullptr) throw HostError(std::string("cannot load the print engine: ") + dlerror());
  return reinterpret_cast<Factory>(factory);
}

}  // namespace

std::unique_ptr<print2::IPrintEngine> createPrintEngine() {
  static const Factory factory = loadFactory();
  return std::unique_ptr<print2::IPrintEngine>(factory());
}

}  // namespace tamo::host
