// The least that a host does to have a filing checked. Usage: minimal_host FILE

#include <exception>
#include <iostream>
#include <string>

#include "host/api/ResultCode.h"
#include "host/cli/Plugin.h"
#include "host/cli/Request.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/Files.h"
#include "host/services/Vorgang.h"

namespace host = tamo::host;
namespace iface = tamo::plugin2::iface;

namespace {

/// Service, request and exceptions hold code of the plugin, so none of them leaves this function.
int check(const host::Plugin& plugin, const std::string& envelope) try {
  const auto service = plugin.createDataProcessing();
  host::DefinitionsdatenService definitionen;
  host::Vorgang vorgang(envelope, host::withTransferHeader({}, envelope));

  std::string ergebnis;
  int code = service->readNutzdaten(&vorgang, nullptr);
  if (code == iface::Ok) code = service->process(&vorgang, &definitionen, nullptr, &ergebnis);
  std::cout << ergebnis << '\n';
  return code;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return iface::GeneralError;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "Usage: minimal_host FILE\n";
    return 2;
  }
  // Loads the library and calls its initialisation export, which registers the four services.
  const host::Plugin plugin(host::Plugin::besideProgram());
  const int code = check(plugin, host::readFile(argv[1]));
  std::cout << iface::getResultCodeName(code) << '\n';
  return code == iface::Ok || code == iface::HintsOnly ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 2;
}
