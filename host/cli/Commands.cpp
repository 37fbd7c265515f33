/*
 * Carries out one command from the parsed options. runCommand answers Help by itself; otherwise it
 * opens the log, builds a Run, which loads the definitions and the plugin, and lets dispatch pick
 * the method. Documents, lists and descriptions go to standard output, while the closing result
 * code goes through the console to standard error, so that redirected output stays parseable. An
 * exception from the plugin is turned into a HostError while the Run, and with it the library,
 * still exists.
 */
#include "host/cli/Commands.h"

#include <cstdio>
#include <string>
#include <utility>

#include "host/api/ResultCode.h"
#include "host/cli/Plugin.h"
#include "host/cli/Request.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/Files.h"
#include "host/services/HostError.h"
#include "host/services/Logger.h"
#include "host/services/Utf8.h"
#include "util/Strings.h"

namespace tamo::host {
namespace {

// Hints alone still count as success; a code not named here becomes Failure.
ExitStatus statusOf(int code) {
  if (code == iface::Ok || code == iface::HintsOnly) return Success;
  return code == iface::PlausibilityErrors ? FilingHasErrors : Failure;
}

Definitionen loadDefinitionen(const std::optional<std::string>& file) {
  return file ? parseDefinitionen(readFile(*file), *file) : eingebauteDefinitionen();
}

// The options replace the header's values last, so the command line wins. Both are optionals, so
// even an empty text that was given replaces the header's.
Vorgang loadVorgang(const Options& options) {
  std::string envelope = options.argument == "-" ? readAll(stdin, "standard input") : readFile(options.argument);
  Auftrag auftrag = withTransferHeader(options.auftrag, envelope);
  if (options.hersteller) auftrag.hersteller = *options.hersteller;
  if (options.testmerker) auftrag.testmerker = *options.testmerker;
  return {std::move(envelope), std::move(auftrag)};
}

std::string line(const std::string& key, const std::string& value) { return "  " + key + ": " + value + '\n'; }

/// One run of the command, with the plugin loaded.
class Run {
 public:
  // The definitions are loaded before the plugin, following the order of the members. The context
  // must be complete before the first service is created, because each service receives a copy of
  // it.
  Run(const Options& options, Console& console)
      : options_(options),
        console_(console),
        definitionen_(loadDefinitionen(options.definitionenFile)),
        plugin_(Plugin::besideProgram()) {
    context_.settings = options.settings;
    // Without a terminal no callback is set, which keeps the display's control sequences out of a
    // redirected log.
    if (Console::isTerminal()) {
      context_.progress = [&console](auto... report) { console.showProgress(report...); };
    }
  }

  /// `steps` is check or checkAndPrint.
  ExitStatus request(decltype(&check) steps) {
    // The same string carries the earlier result in and the new document out.
    std::string ergebnis = options_.ergebnisFile ? readFile(*options_.ergebnisFile) : std::string();
    Vorgang vorgang = loadVorgang(options_);
    const int code = steps(*plugin_.createDataProcessing(context_), vorgang, definitionen_, ergebnis);
    // A filing with errors still gets its document, since that lists the findings; after a Failure
    // standard output stays empty.
    if (statusOf(code) != Failure) writeOutput(ergebnis);
    return finish(code);
  }

  ExitStatus info() const {
    writeOutput(toUtf8(describeRegistry() + describeProcessing() + describeSchemas()));
    return Success;
  }

  ExitStatus schema() const {
    writeOutput(inflateSchema(*plugin_.createSchemaResolver(context_), options_.argument));
    return Success;
  }

  ExitStatus lists() const {
    std::string xml;
    // An empty argument asks for the lists of all fields.
    const int code = plugin_.createSelectList(context_)->getSelectList(options_.argument, xml);
    writeOutput(xml);
    return finish(code);
  }

 private:
  ExitStatus finish(int code) const {
    const std::string name(iface::getResultCodeName(code));
    // If the code has no name, trim removes the blank that would end the line.
    console_.writeLine(util::trim("tamo_fehlercode: [" + std::to_string(code) + "] " + name));
    return statusOf(code);
  }

  std::string describeRegistry() const {
    const auto& [product, file, minimumHost] = plugin_.getRegistry().getVersions();
    std::string text = "Plugin\n" + line("product version", product) + line("file version", file) +
                       line("minimum host version", minimumHost);
    for (const int type : plugin_.getTypes()) text += line("type", std::to_string(type));
    for (const auto& [type, registration] : plugin_.getRegistry().getServices()) {
      text += "Service " + std::to_string(type) + '\n' + line("plugin", registration.pluginName) +
              line("factory", registration.exportName);
      for (const auto& [key, value] : registration.information) text += line(key, value);
    }
    return text;
  }

  std::string describeProcessing() const {
    const auto service = plugin_.createProcessingInfo(context_);
    std::string text = "Processing information\n";
    for (const char* key : {"verfahren", "datenArt", "isBetaVersion", "allowAuthenticatedTransmission",
                            "allowNonAuthenticatedTransmission", "allowPrinting"}) {
      // A property that the service does not supply is left out. The value is new in each round,
      // so none carries over from the key before.
      if (std::string value; service->getProperty(key, value)) text += line(key, value);
    }
    return text;
  }

  std::string describeSchemas() const {
    const auto service = plugin_.createSchemaResolver(context_);
    // This text stands if the service leaves it untouched.
    std::string root = "none";
    service->getRootSchema(root);
    return "Schemas\n" + line("root schema", root) + line("part name", service->getSchemaPartName());
  }

  const Options& options_;
  Console& console_;
  DefinitionsdatenService definitionen_;
  Plugin plugin_;
  HostContext context_;
};

ExitStatus dispatch(Run& run, Command command) {
  switch (command) {
    case Command::Check:
      return run.request(check);
    case Command::Print:
      return run.request(checkAndPrint);
    case Command::Schema:
      return run.schema();
    case Command::Lists:
      return run.lists();
    default:
      return run.info();
  }
}

}  // namespace

ExitStatus runCommand(const Options& options, Console& console) {
  // Help needs no plugin, so it works even where the library cannot be loaded.
  if (options.command == Command::Help) {
    writeOutput(options.argument);
    return Success;
  }
  const LogScope log(options.logLevel, [&console](const std::string& text, int) { console.writeLine(toUtf8(text)); });
  // Declared after the log, so it is destroyed first and can still log while it goes; declared
  // outside the try, so it outlives the handlers below.
  Run run(options, console);
  // An exception of the plugin must end here, while its code is still loaded.
  try {
    return dispatch(run, options.command);
  } catch (const HostError&) {
    // Passed on as it is, without the prefix that the next handler adds.
    throw;
  } catch (const std::exception& failure) {
    throw HostError("the request failed: " + toUtf8(failure.what()));
  } catch (...) {
    throw HostError("the request failed with an unknown exception");
  }
}

}  // namespace tamo::host
