#include "plugin/ustva/UStVAProcessingSteps.h"

#include <memory>
#include <string>

#include "comp/tamooxa2/pipeline/LoopNutzdaten.h"
#include "comp/tamooxa2/steps/AnreichernKennzahl09.h"
#include "comp/tamooxa2/steps/CheckContent.h"
#include "comp/tamooxa2/steps/CheckEingefuegtKennzeichen.h"
#include "comp/tamooxa2/steps/CheckNutzdatenTickets.h"
#include "comp/tamooxa2/steps/CheckPrintWriteAccess.h"
#include "comp/tamooxa2/steps/CheckSammeldaten.h"
#include "comp/tamooxa2/steps/CheckStNr.h"
#include "comp/tamooxa2/steps/Empfaenger.h"
#include "comp/tamooxa2/validation/OxaValidator.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/values/NichtNull.h"
#include "util/Characters.h"

namespace tamo::ustva {
namespace {

using oxa2::OXADaten;
using rules::IMetaDatenartVZApp;

constexpr const char* kAnmeldungen[] = {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung",
                                        "Umsatzsteuersondervorauszahlung"};
constexpr int kFehlerIdVersion = 170;
constexpr int kFehlerIdArt = 150;

oxa2::OXAIdentifier feldIn(const std::string& anmeldung, const char* name) {
  return {"/Anmeldungssteuern/Steuerfall/" + anmeldung + '/' + name, {1, 1, 1, 1}};
}

std::shared_ptr<oxa2::INutzdatenComparison> vergleiche() {
  auto comparisons = oxa2::NutzdatenComparisons::create("UStVA-Sammeldaten-Vergleich");
  comparisons->add(oxa2::CompareBundesland::create(iface::ResultCode::EmpfaengerBundeslandMismatch));
  comparisons->add(oxa2::CompareContent::create("NutzdatenHeader/@version", &OXADaten::getNutzdatenHeaderVersion,
                                                iface::ResultCode::NutzdatenHeaderVersionMismatch));
  return comparisons;
}

std::shared_ptr<oxa2::INutzdatenProcessingStep> schritteJeBlock(rules::IQRValidator* validator) {
  const IMetaDatenartVZApp* meta = validator->getMeta();
  const std::string version = util::digitsOnly(rules::metaWert<std::string>(*meta, IMetaDatenartVZApp::KEY_VZ)) + "01";
  const auto& datenart = rules::metaWert<std::string>(*meta, IMetaDatenartVZApp::KEY_Datenart);

  auto steps = std::make_shared<oxa2::NutzdatenProcessingSteps>();
  steps->add(
      oxa2::CheckContent::create("nutzdatenVersion", &OXADaten::getNutzdatenVersion, version, kFehlerIdVersion,
                                 "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr "
                                 "yyyy muss der Jahresangabe im Steuerfallabschnitt entsprechen."));
  steps->add(oxa2::CheckContent::create("nutzdatenArt", &OXADaten::getArt, datenart, kFehlerIdArt,
                                        "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene "
                                        "Anmeldesteuerart passt nicht zur Datenart im Transferheader."));
  for (const char* anmeldung : kAnmeldungen) steps->add(oxa2::CheckStNr::create(feldIn(anmeldung, "Steuernummer")));
  steps->add(oxa2::CheckEingefuegtKennzeichen::create(meta));
  steps->add(oxa2::OxaValidator::create(validator));
  for (const char* anmeldung : kAnmeldungen) steps->add(oxa2::AnreichernKennzahl09::create(feldIn(anmeldung, "Kz09")));
  return steps;
}

}  // namespace

UStVAProcessingSteps::UStVAProcessingSteps(rules::IQRValidator* validator) {
  steps_.add(oxa2::CheckNutzdatenTickets::create());
  steps_.add(oxa2::CheckPrintWriteAccess::create());
  steps_.add(oxa2::CheckSammeldaten::create(vergleiche()));
  steps_.add(oxa2::LoopNutzdaten::create(schritteJeBlock(rules::nichtNull(validator, "validator"))));
  steps_.add(oxa2::AnreichernEmpfaenger::create());
}

}  // namespace tamo::ustva
