/*
 * Finds the validator for a country prefix by a linear search through a fixed list of types. Each
 * type in the list is turned into its shared instance, whose address is handed out.
 */
#include "rules/verify/UstIdNrValidatorRegistry.h"

#include "rules/verify/Instanz.h"
#include "rules/verify/UstIdNrValidatoren.h"

namespace queltorules_30_0 {
namespace {

template <typename... Validatoren>
const IUstIdNrValidator* findeUnter(std::string_view prefix) {
  // Filled on the first call and kept. A new validator type is found only after it is added to the
  // list in getValidator, since nothing registers itself.
  static const IUstIdNrValidator* const alle[] = {&instanz<Validatoren>()...};
  for (const auto* validator : alle) {
    if (validator->getLaenderkennung() == prefix) return validator;
  }
  return nullptr;
}

}  // namespace

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view prefix) {
  return findeUnter<AustriaValidator, BelgienValidator, BulgarienValidator, ZypernValidator, TschechienValidator,
                    DeutschlandValidator, DaenemarkValidator, EstlandValidator, GriechenlandValidator, SpanienValidator,
                    FinnlandValidator, FrankreichValidator, BritannienValidator, KroatienValidator, UngarnValidator,
                    IrlandValidator, ItalienValidator, LitauenValidator, LuxemburgValidator, LettlandValidator,
                    MaltaValidator, NiederlandeValidator, PolenValidator, PortugalValidator, RumaenienValidator,
                    SchwedenValidator, SlowenienValidator, SlowakeiValidator>(prefix);
}

}  // namespace queltorules_30_0
