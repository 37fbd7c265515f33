#pragma once

#include <span>

namespace tamo_ustva_2017 {

/// The containers of a payload, in the order of their fields' numbers.
enum class Container {
  Anmeldungssteuern,
  DatenLieferant,
  Steuerfall,
  Berater,
  Mandant,
  Unternehmer,
  Voranmeldung,
  Dauerfristverlaengerung,
  Sondervorauszahlung,
};

/// No container repeats.
inline constexpr int kMaxVorkommen = 1;

/// Any constant format row, together with its kind.
struct Format {
  template <typename Zeile>
  constexpr Format(const Zeile& zeile) : art(Zeile::kFormatArt), daten(&zeile) {}

  int art;
  const void* daten;
};

enum Angabe : bool { Freiwillig = false, Pflicht = true };

/// What must be said about a field by hand. Its number, path, unique name and Kennzahl are derived; see Felder.h.
struct Feldzeile {
  const char* element;
  Format format;
  /// The line on the paper form; "0" for none.
  const char* vordruckZeile = "0";
  const char* text = "";
  /// The label in print, where it differs from that on screen.
  const char* druckText = nullptr;
  const char* eingefuegtKennzeichen = "";
  Angabe angabe = Freiwillig;
};

struct Abschnitt {
  Container container;
  const char* pfad;
  std::span<const Feldzeile> zeilen;
};

/// The one list of containers and fields. A parent comes before its children.
std::span<const Abschnitt> feldtabelle();

}  // namespace tamo_ustva_2017
