/*
 * Ties each country's checking function to its two-letter prefix and makes both available as an
 * IUstIdNrValidator. The functions are plain predicates without state; LandValidator takes one as
 * a template argument, and the aliases at the end name the resulting types.
 * UstIdNrValidatorRegistry lists these aliases, so a further country needs a function, an alias
 * and an entry there.
 */
#pragma once

#include <string>
#include <string_view>

#include "rules/verify/UstIdNrValidatorRegistry.h"

namespace queltorules_30_0 {

/// The rule of each member state for the part of a VAT identification number that follows its prefix.
namespace ustid {
// A function declared here has to cope with text of any length: it tests size and characters
// before it reads a position, because istGueltig passes its argument on untested.
bool giltAT(std::string_view nr);
bool giltBE(std::string_view nr);
bool giltBG(std::string_view nr);
bool giltCY(std::string_view nr);
// Eight, nine and ten digits follow different rules, and the one for ten digits depends on today's
// date.
bool giltCZ(std::string_view nr);
bool giltDE(std::string_view nr);
bool giltDK(std::string_view nr);
bool giltEE(std::string_view nr);
bool giltEL(std::string_view nr);
bool giltES(std::string_view nr);
bool giltFI(std::string_view nr);
bool giltFR(std::string_view nr);
// Accepts five characters for authorities, nine digits, or twelve digits whose last three name a
// branch.
bool giltGB(std::string_view nr);
bool giltHR(std::string_view nr);
bool giltHU(std::string_view nr);
bool giltIE(std::string_view nr);
bool giltIT(std::string_view nr);
bool giltLT(std::string_view nr);
bool giltLU(std::string_view nr);
bool giltLV(std::string_view nr);
bool giltMT(std::string_view nr);
bool giltNL(std::string_view nr);
bool giltPL(std::string_view nr);
bool giltPT(std::string_view nr);
// The only rule here with a variable count of digits, from five to ten.
bool giltRO(std::string_view nr);
bool giltSE(std::string_view nr);
bool giltSI(std::string_view nr);
bool giltSK(std::string_view nr);
}  // namespace ustid

class UstIdNrValidatorBase {};

// Because prefix and function are template arguments, each country becomes a type of its own. The
// registry needs that, as it asks for instances by type.
template <char Erster, char Zweiter, bool (*Regel)(std::string_view)>
class LandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  // The view passed on refers to the caller's string, so a rule must not keep it after returning.
  bool istGueltig(const std::string& rest) const override { return Regel(rest); }
  // The braces make a string of these two characters; with parentheses the first would be taken as
  // a repeat count.
  std::string getLaenderkennung() const override { return {Erster, Zweiter}; }
};

using AustriaValidator = LandValidator<'A', 'T', ustid::giltAT>;
using BelgienValidator = LandValidator<'B', 'E', ustid::giltBE>;
using BulgarienValidator = LandValidator<'B', 'G', ustid::giltBG>;
using ZypernValidator = LandValidator<'C', 'Y', ustid::giltCY>;
using TschechienValidator = LandValidator<'C', 'Z', ustid::giltCZ>;
using DeutschlandValidator = LandValidator<'D', 'E', ustid::giltDE>;
using DaenemarkValidator = LandValidator<'D', 'K', ustid::giltDK>;
using EstlandValidator = LandValidator<'E', 'E', ustid::giltEE>;
using GriechenlandValidator = LandValidator<'E', 'L', ustid::giltEL>;
using SpanienValidator = LandValidator<'E', 'S', ustid::giltES>;
using FinnlandValidator = LandValidator<'F', 'I', ustid::giltFI>;
using FrankreichValidator = LandValidator<'F', 'R', ustid::giltFR>;
using BritannienValidator = LandValidator<'G', 'B', ustid::giltGB>;
using KroatienValidator = LandValidator<'H', 'R', ustid::giltHR>;
using UngarnValidator = LandValidator<'H', 'U', ustid::giltHU>;
using IrlandValidator = LandValidator<'I', 'E', ustid::giltIE>;
using ItalienValidator = LandValidator<'I', 'T', ustid::giltIT>;
using LitauenValidator = LandValidator<'L', 'T', ustid::giltLT>;
using LuxemburgValidator = LandValidator<'L', 'U', ustid::giltLU>;
using LettlandValidator = LandValidator<'L', 'V', ustid::giltLV>;
using MaltaValidator = LandValidator<'M', 'T', ustid::giltMT>;
using NiederlandeValidator = LandValidator<'N', 'L', ustid::giltNL>;
using PolenValidator = LandValidator<'P', 'L', ustid::giltPL>;
using PortugalValidator = LandValidator<'P', 'T', ustid::giltPT>;
using RumaenienValidator = LandValidator<'R', 'O', ustid::giltRO>;
using SchwedenValidator = LandValidator<'S', 'E', ustid::giltSE>;
using SlowenienValidator = LandValidator<'S', 'I', ustid::giltSI>;
using SlowakeiValidator = LandValidator<'S', 'K', ustid::giltSK>;

}  // namespace queltorules_30_0
