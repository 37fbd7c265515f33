/*
 * Gives tests a request they can fill with blocks and a rule engine they can script. beginne()
 * builds the request, addBlock() appends to its payload list, and run() hands request or block,
 * context and the shared ergebnis to a step, so findings gather there until the next beginne().
 * FakeValidator serves code that needs rules: its checkAll() keeps the conditions it was given and
 * then calls the function that the test has put into pruefe.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/tamooxa2/daten/OXANutzdatenListe.h"
#include "comp/tamooxa2/pipeline/IProcessingStep.h"
#include "host/services/DefinitionsdatenService.h"
#include "host/services/Vorgang.h"
#include "rules/engine/IQRValidator.h"
#include "tests/support/datenart/TestDatenart.h"
#include "tests/support/host/FakeHost.h"

namespace tamo::oxa2 {

using iface::ResultCode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A request in the fake host, to which a test adds blocks.
struct FrameTest : testing::Test {
  FrameTest() { beginne({}); }

  /// Starts over with an empty payload list and an empty log.
  void beginne(host::Auftrag auftrag) {
    vorgang = std::make_unique<host::Vorgang>("", std::move(auftrag));
    // liste is a second pointer to the list of the request. It does not follow a later
    // setNutzdaten(), so a test that swaps the list has to call beginne() before it adds blocks
    // again.
    vorgang->setNutzdaten(liste = new OXANutzdatenListe);
    ergebnis = {};
    // Settings, log levels, progress and missing factories of the fake host carry over into the
    // new request.
    fake.log.clear();
  }

  // The default recipient is one that the definition service resolves to Bayern.
  OXADaten& addBlock(const std::string& ticket, const std::string& empfaengerId = "F",
                     const std::string& empfaenger = "9198") {
    auto block = std::make_shared<OXADaten>("");
    block->setNutzdatenTicket(ticket);
    block->setEmpfaengerId(empfaengerId);
    block->setEmpfaenger(empfaenger);
    liste->add(block);
    return *block;
  }

  // The base class of the step selects the overload, and the rvalue reference lets a test build
  // the step inside the call.
  int run(IProcessingStep&& step) { return step.process(vorgang.get(), kontext, ergebnis); }
  /// On the first block.
  int run(INutzdatenProcessingStep&& step) {
    // Needs at least one block in the list.
    return step.process(vorgang->getVorgangsdaten(), liste->get(0), kontext, ergebnis);
  }

  test::FakeHost fake;
  host::DefinitionsdatenService definitionen;
  // Points at definitionen, which is declared earlier and therefore outlives it. Tests assign a
  // new context to take the service away.
  ProcessingContext kontext{nullptr, &definitionen, nullptr};
  std::unique_ptr<host::Vorgang> vorgang;
  OXANutzdatenListe* liste = nullptr;
  VerarbeitungsErgebnis ergebnis;
};

/// A rule set that does what the test says, over the invented data kind. A test may change the rows of "/Bericht"
/// before the model is first asked for.
struct FakeValidator : rules::IQRValidator {
  FakeValidator() {
    // The source table has no length; a row with a null pfad ends it.
    for (const auto* zeile = rules::testdatenart::kFelder[0]; zeile->pfad; ++zeile) zeilen.push_back(*zeile);
    // The loop does not copy the end row, so an empty one is appended. The model gets a bare
    // pointer and needs that mark.
    zeilen.emplace_back();
  }

  void checkAll(rules::IDaten* /*daten*/, const rules::Applikationsbedingungen& uebergeben, rules::IErgebnis* senke,
                const rules::ValidierungsModus& modus, rules::ILogger* /*logger*/) override {
    bedingungen = uebergeben;
    pruefe(*senke, modus);
  }
  void check(rules::IDaten* /*daten*/, const rules::IdentifierMenge& felder,
             const rules::Applikationsbedingungen& /*bedingungen*/, rules::IErgebnis* /*senke*/,
             const rules::ValidierungsModus& /*modus*/, rules::ILogger* /*logger*/) override {
    // Only the size of the field set is kept, which tells a test that a partial check ran and how
    // many fields it had.
    teilpruefungen.push_back(felder.size());
  }
  rules::IMetaDatenartVZApp* getMeta() override {
    // Fetched here and not at construction, since a vector can move its storage when a test adds
    // rows.
    felder[0] = zeilen.data();
    // Built once on first use, so later calls return the same model.
    if (!meta) {
      meta = std::make_unique<rules::MetaDatenartVZApp>(datenart, felder, rules::testdatenart::kRegeln,
                                                        rules::testdatenart::kContainer);
    }
    return meta.get();
  }
  // An unknown key gives an empty value and no exception.
  boost::any getWert(const std::string& schluessel) const override {
    return eigenschaften.contains(schluessel) ? eigenschaften.at(schluessel) : boost::any();
  }

  rules::MetaDatenartDef datenart = rules::testdatenart::kDatenart;
  std::vector<rules::MetaFeldDef> zeilen;
  // The first slot stays null until getMeta() fills it from zeilen.
  const rules::MetaFeldDef* felder[3] = {nullptr, rules::testdatenart::kFelder[1], nullptr};
  std::unique_ptr<rules::MetaDatenartVZApp> meta;
  std::map<std::string, boost::any> eigenschaften;
  // Finds nothing unless a test replaces it.
  std::function<void(rules::IErgebnis&, const rules::ValidierungsModus&)> pruefe = [](auto&, auto&) {};
  rules::Applikationsbedingungen bedingungen;
  std::vector<std::size_t> teilpruefungen;
};

}  // namespace tamo::oxa2
