#pragma once

#include <optional>
#include <string>

#include "host/api/IPluginLogger.h"
#include "host/services/HostContext.h"
#include "host/services/Vorgangsdaten.h"

namespace tamo::host {

enum class Command { Help, Check, Print, Info, Schema, Lists };

/// The command line. File names stay as they were typed; all other text is ISO-8859-15.
struct Options {
  Command command = Command::Help;
  std::string argument;  ///< the command's file, schema or field; for Help the text to show

  HostContext::Settings settings;
  Auftrag auftrag;
  std::optional<std::string> hersteller;  ///< these two replace what the transfer header says
  std::optional<std::string> testmerker;

  std::optional<std::string> definitionenFile;
  std::optional<std::string> ergebnisFile;
  int logLevel = iface::Error;
};

/// Throws HostError.
Options parseOptions(int argc, const char* const* argv);

}  // namespace tamo::host
