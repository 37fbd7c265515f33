#pragma once

#include <string_view>

/// The names of the variables through which engine and plugin talk.
namespace tamo::print2 {

enum PrintMode : int { PRINT_MODE_UNKNOWN = 0, PRINT_MODE_PREVIEW = 1, PRINT_MODE_LIVE = 2, PRINT_MODE_DEBUG = 3 };

// Global variables that the engine sets before the first fixation runs.

/// An int: the PrintMode.
inline constexpr std::string_view TAMOPRINT2_CONTEXT_PRINT_MODE = "tamo.print.druckmodus";
/// "1" on a server, "2" on a client.
inline constexpr std::string_view kVarBetriebsmodus = "tamo.betriebsmodus";
/// The engine's version, written like the plugin's: "1, 0, 0, 0".
inline constexpr std::string_view kVarPrintVersion = "tamo.print.tamoPrintVersion";
/// What the plugin has stamped on the request.
inline constexpr std::string_view kVarPluginName = "tamo.print.PluginName";
inline constexpr std::string_view kVarPluginVersion = "tamo.print.PluginVersion";

/// Global, set by the engine after each field that has a Sachbereich.
inline constexpr std::string_view CONTEXT_KEY_LETZTER_SB = "tamo.print.letzterSachbereich";

// Local variables of a field, which the attendants set and the page description prints.

inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
/// The value as it stands beside the Kennzahl; unset for a field without one.
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
/// Extra room above the field's line, in the page description's unit; set for the first field of a block.
inline constexpr std::string_view kVarPlatzDavor = "haru.platzDavor";

}  // namespace tamo::print2
