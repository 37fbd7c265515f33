// The stand-in print engine, and the one export of its module.

#include <optional>
#include <string>

#include "host/api/Export.h"
#include "host/api/print/PrintException.h"
#include "host/api/print/PrintVariablen.h"
#include "host/print/DataSet.h"
#include "host/print/Interpreter.h"
#include "host/print/ReplaceFile.h"
#include "host/print/layout/Pages.h"
#include "host/services/Logger.h"
#include "host/services/Vorgang.h"

namespace tamo::print2 {
namespace {

namespace iface = plugin2::iface;

constexpr const char* kVersion = "1, 0, 0, 0";
constexpr const char* kClientBetrieb = "2";

BaseIntrusivePtr<FormatStateVariables> globalVariables(iface::IVorgang& vorgang) {
  BaseIntrusivePtr<FormatStateVariables> variables(new FormatStateVariables);
  const bool vorschau = vorgang.getVorgangsdaten()->istVorschau();
  variables->setIntVariable(TAMOPRINT2_CONTEXT_PRINT_MODE, vorschau ? PRINT_MODE_PREVIEW : PRINT_MODE_LIVE);
  variables->setStringVariable(kVarBetriebsmodus, kClientBetrieb);
  variables->setStringVariable(kVarPrintVersion, kVersion);
  // Only the host's own Vorgang knows the plugin. With any other implementation these two
  // variables stay unset.
  if (const auto* own = dynamic_cast<const host::Vorgang*>(&vorgang)) {
    variables->setStringVariable(kVarPluginName, own->getPluginName());
    variables->setStringVariable(kVarPluginVersion, own->getPluginVersion());
  }
  return variables;
}

// Hands the code back so that a caller can log and return in one statement.
int report(const std::string& reason, int code) {
  iface::IPluginLogger& logger = host::getLogger();
  if (logger.isEnabled(iface::Error)) logger.log("Printing failed: " + reason, iface::Error);
  return code;
}

// One engine serves several blocks: registered classes and the last description stay from call to
// call, while variables and data are made anew for each.
class PrintEngine : public IPrintEngine {
 public:
  int print(iface::IVorgang* vorgang, iface::IPrintDaten* daten, const std::string& seitenbeschreibung,
            bool /*mehrereBloecke*/, int /*optionen*/) override {
    if (vorgang == nullptr || daten == nullptr) return report("there is nothing to print", iface::GeneralError);
    const std::string path = daten->getPdfDateiname();
    if (path.empty()) return report("the PDF file has no name", iface::PdfFileNotWritable);
    try {
      // The pages are complete before the file is touched, so a failed rendering leaves an older
      // PDF alone.
      replaceFile(path, render(*vorgang, *daten, describe(seitenbeschreibung)));
      return iface::Ok;
    } catch (const PrintError& failure) {
      return report(failure.what(), failure.getCode());
    } catch (const PrintException& failure) {
      return report(failure.what(), iface::GeneralError);
    }
  }

  // The registry belongs to the engine, and the pointer is good only as long as that lives.
  IAllocatorRegistry* getAllocatorRegistry() override { return &classes_; }

 private:
  /// All blocks of a request bring the same text, which is parsed only once.
  const PageDescription& describe(const std::string& text) {
    if (!description_ || text != descriptionText_) {
      // Cleared before parsing. If the new text fails, no old description is left that the next
      // call could take for it, and the same text is parsed and reported again.
      description_.reset();
      descriptionText_ = text;
      description_ = parsePageDescription(text);
    }
    return *description_;
  }

  std::string render(iface::IVorgang& vorgang, iface::IPrintDaten& daten, const PageDescription& description) const {
    FormatState state(globalVariables(vorgang));
    // Must come before interpret, which looks the service up as soon as it starts.
    state.setService(DataSetServiceTaMoDataImplName, readDataSet(daten));
    // The content points into the description, which the engine keeps beyond this call.
    return renderPages(interpret(description, classes_, state), vorgang.getVorgangsdaten()->istErsteSeiteDruck());
  }

  AllocatorRegistry classes_;
  std::string descriptionText_;
  std::optional<PageDescription> description_;
};

}  // namespace

/// The caller owns the engine; host::createPrintEngine is that caller.
extern "C" TAMO_EXPORT IPrintEngine* tamo_create_print_engine() { return new PrintEngine; }

}  // namespace tamo::print2
