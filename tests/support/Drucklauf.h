#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "comp/tamooxa2/print/PrintDaten.h"
#include "host/api/print/DataSetServiceTaMoDataImpl.h"
#include "host/api/print/SimplyTypedMap.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/Vorgangsdaten.h"
#include "tests/support/host/FakeHost.h"

namespace tamo::test {

/// A fake host that logs at every level and hands out its lines by level.
struct Protokoll : FakeHost {
  Protokoll() { logAllLevels(); }

  /// The lines of that level since it was last asked for.
  std::vector<std::string> nimm(iface::LogLevel level) {
    std::vector<std::string> zeilen;
    for (std::string& zeile : std::exchange(log, {})) {
      if (zeile.starts_with(std::to_string(level))) {
        zeilen.push_back(zeile.substr(2));
      } else {
        log.push_back(std::move(zeile));
      }
    }
    return zeilen;
  }

  std::vector<std::string> fehler() { return nimm(iface::Error); }
};

/// The host's tax-number layouts, and a single office: 9198.
class DefinitionenMitAmt : public host::DefinitionsdatenService {
 public:
  int getFinanzamtsdaten(const std::string& nummer, iface::IFinanzamtsdaten& daten, int /*optionen*/) const override {
    if (nummer != "9198") return 1;
    daten.setName("München");
    daten.setNameZusatz("Abt. II");
    return 0;
  }
};

/// What the engine hands to the plugin's print classes for one block, without the engine. Link tamo_fake_host.
struct Drucklauf {
  explicit Drucklauf(host::Auftrag auftrag = {}, rules::IQRValidator* validator = nullptr)
      : vorgangsdaten(std::move(auftrag)), daten(&block, 0, 1, validator, &vorgangsdaten, "x.pdf", &definitionen) {
    state.setService(print2::DataSetServiceTaMoDataImplName, service);
  }

  /// Gives each field of the list, relative to `pfad`, its value.
  void setze(const std::string& pfad, const print2::EntryMap& werte) {
    for (const auto& [name, wert] : werte) {
      block.setWert(oxa2::OXAIdentifier(pfad + name, {1, 1, 1, 1}), wert);
      service->addFeld(new print2::DataField({.kennung = pfad + name, .wert = wert}));
    }
  }

  Protokoll protokoll;
  host::Vorgangsdaten vorgangsdaten;
  DefinitionenMitAmt definitionen;
  oxa2::OXADaten block{"/Nutzdaten[1]"};
  oxa2::PrintDaten daten;
  print2::BaseIntrusivePtr<print2::DataSetServiceTaMoDataImpl> service = new print2::DataSetServiceTaMoDataImpl(&daten);
  print2::BaseIntrusivePtr<print2::FormatStateVariables> global = new print2::FormatStateVariables;
  print2::FormatState state{global};
  print2::SimplyTypedMap konfiguration;
  print2::SimplyTypedMap exportiert;
};

}  // namespace tamo::test
