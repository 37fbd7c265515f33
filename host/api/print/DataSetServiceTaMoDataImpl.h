#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/IPrintDaten.h"

namespace tamo::print2 {

inline constexpr std::string_view DataSetServiceTaMoDataImplName = "DataSetServiceTaMoDataImpl";

/// The service through which the plugin's classes reach the block that is being printed. The engine fills it.
class DataSetServiceTaMoDataImpl : public BaseObject {
 public:
  /// Borrows what IPrintEngine::print was given.
  explicit DataSetServiceTaMoDataImpl(plugin2::iface::IPrintDaten* printDaten) : printDaten_(printDaten) {}

  plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }

  /// Null when the block has no value for the field. Any text may be asked for.
  BaseIntrusivePtr<DataField> getFeld(std::string_view kennung) const {
    const auto eintrag = felder_.find(kennung);
    return eintrag == felder_.end() ? nullptr : eintrag->second;
  }

  /// The field that the engine is working on; null between fields.
  BaseIntrusivePtr<DataField> getAktuellesFeld() const { return aktuellesFeld_; }

  // For the engine:

  /// Of several instances of one field, getFeld finds the one that was added first.
  void addFeld(const BaseIntrusivePtr<DataField>& feld) { felder_.try_emplace(feld->getKennung(), feld); }
  void setAktuellesFeld(BaseIntrusivePtr<DataField> feld) { aktuellesFeld_ = std::move(feld); }

 private:
  plugin2::iface::IPrintDaten* printDaten_;
  std::map<std::string, BaseIntrusivePtr<DataField>, std::less<>> felder_;
  BaseIntrusivePtr<DataField> aktuellesFeld_;
};

/// Null when there is no state, or it has no service of that name and class.
inline BaseIntrusivePtr<DataSetServiceTaMoDataImpl> findeDataSetService(const FormatState* state) {
  if (!state) return nullptr;
  return boost::dynamic_pointer_cast<DataSetServiceTaMoDataImpl>(state->getService(DataSetServiceTaMoDataImplName));
}

}  // namespace tamo::print2
