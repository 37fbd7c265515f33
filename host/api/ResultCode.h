#pragma once

#include <cstdint>
#include <string_view>

namespace tamo::plugin2::iface {

/// What a service answers. Codes travel as plain integers, because a host may add its own.
enum ResultCode : std::int32_t {
  Ok = 0,
  GeneralError = 610001001,        // the payload reader threw, or printing failed
  PlausibilityErrors = 610001002,  // the result document lists errors
  HintsOnly = 610001003,           // the result document lists hints, but no error
  NoSelectListData = 610001008,
  InconsistentState = 610001017,  // the request has no payload list of this plugin
  NotSupported = 610001018,
  InternalError = 610001032,
  UnknownBundesland = 610001038,  // the recipient's number belongs to no state
  DuplicateNutzdatenTicket = 610001865,
  NutzdatenHeaderVersionMismatch = 610001866,
  EmpfaengerBundeslandMismatch = 610001867,
  XmlReadError = 610301006,
  InsertedFieldPresent = 610301106,  // the filing carries a field that only the plugin may insert
  MultipleNutzdaten = 610301109,
  NoDatenTeil = 610301252,
  PdfFileNotWritable = 610501004,
};

/// The enumerator's name; empty for a code that has none.
constexpr std::string_view getResultCodeName(int code) {
  switch (code) {
    // clang-format off
    case Ok:                             return "Ok";
    case GeneralError:                   return "GeneralError";
    case PlausibilityErrors:             return "PlausibilityErrors";
    case HintsOnly:                      return "HintsOnly";
    case NoSelectListData:               return "NoSelectListData";
    case InconsistentState:              return "InconsistentState";
    case NotSupported:                   return "NotSupported";
    case InternalError:                  return "InternalError";
    case UnknownBundesland:              return "UnknownBundesland";
    case DuplicateNutzdatenTicket:       return "DuplicateNutzdatenTicket";
    case NutzdatenHeaderVersionMismatch: return "NutzdatenHeaderVersionMismatch";
    case EmpfaengerBundeslandMismatch:   return "EmpfaengerBundeslandMismatch";
    case XmlReadError:                   return "XmlReadError";
    case InsertedFieldPresent:           return "InsertedFieldPresent";
    case MultipleNutzdaten:              return "MultipleNutzdaten";
    case NoDatenTeil:                    return "NoDatenTeil";
    case PdfFileNotWritable:             return "PdfFileNotWritable";
    default:                             return {};
      // clang-format on
  }
}

}  // namespace tamo::plugin2::iface
