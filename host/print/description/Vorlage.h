#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/description/XmlElement.h"

/// The layout elements of a page description; members are named for their attributes. Lengths are millimetres, font
/// sizes points. "xpos" counts from the left margin, "ypos" downwards.
namespace tamo::print2 {

inline constexpr float kPageWidth = 210;
inline constexpr float kPageHeight = 297;

/// HaruLaufdatenbereich: the part of each page in which lines flow.
struct Laufdatenbereich {
  float randOben = 20;
  float randUnten = 20;
  float randLinks = 20;
  float randRechts = 20;
  float duplexVerschiebung = 0;  ///< moves everything on even pages to the left

  float width() const { return kPageWidth - randLinks - randRechts; }
  float bottom() const { return kPageHeight - randUnten; }
};

/// A page of the finished printout.
struct PagePosition {
  int number = 1;
  int total = 1;
  bool empty = false;  ///< no line flows on it
};

/// "N", "N-" (from page N), "L" (the last page) or "leere" (the empty ones).
struct Druckbereich {
  enum Kind { Only, From, Last, Empty };

  /// Nothing for any other text.
  static std::optional<Druckbereich> parse(std::string_view text);
  bool contains(const PagePosition& position) const;

  Kind kind = From;
  int page = 1;
};

/// Written as "#RRGGBB".
struct Farbe {
  float red = 0;
  float green = 0;
  float blue = 0;

  bool operator==(const Farbe&) const = default;
};

/// HaruDruckRechteck.
struct Rechteck {
  float xpos = 0;
  float ypos = 0;               ///< from the top of its line
  std::optional<float> breite;  ///< up to the right margin when unset
  std::optional<float> hoehe;   ///< down to the bottom of its line when unset
  float rahmen = 0;             ///< the width of the outline; 0 fills the area instead
  Farbe farbe;
};

/// HaruDruckText. A text that does not fit its box is set in a smaller font, never cut.
struct Text {
  enum Ausrichtung { Links, Zentriert, Rechts };

  std::string inhalt;  ///< the name of the variable to print
  float xpos = 0;
  float ypos = 0;               ///< from the top of its line
  std::optional<float> breite;  ///< up to the right margin when unset
  std::optional<float> hoehe;   ///< a limit; the text takes only the room it needs
  float rand = 0;               ///< kept free inside the box, on all sides
  float fontgroesse = 0;
  float winkel = 0;  ///< degrees, anticlockwise around the box's top left corner
  Farbe farbe;
  Ausrichtung ausrichtung = Links;
  bool fett = false;
  bool unterstrichen = false;
  bool textumbruch = false;
  bool ersetzeSeitenzahlen = false;  ///< only in a static line
  bool ignoriereKeinInhalt = false;

  float radians() const { return winkel * std::numbers::pi_v<float> / 180; }
};

/// HaruDruckZeile. HaruDruckTextFrei is a static line of one text, HaruDruckTrennlinie a line of one flat rectangle.
struct Zeile {
  std::vector<Text> texte;
  std::vector<Rechteck> rechtecke;

  /// A static line stands at `ypos` on each page of its range and takes no room; any other flows.
  bool istStatischeAusgabe = false;
  /// When unset, the variable "druckbereich" decides; without that, every page.
  std::optional<Druckbereich> druckbereich;
  /// Flowing goes on from `ypos`, which makes columns possible.
  bool druckAbsolut = false;
  float ypos = 0;  ///< from the top of the page

  float platzDavor = 0;
  float platzDanach = 0;
  int zusammenMit = 0;  ///< how many of the next lines stay on its page
  bool neueSeite = false;
  int nichtVorSeite = 0;
};

/// A "vorlage" element.
struct Vorlage {
  std::vector<Zeile> zeilen;
  std::optional<Laufdatenbereich> laufdatenbereich;
};

/// Reads layout elements under the names that the description has registered for them. Throws PrintError.
class VorlageReader {
 public:
  void registerClass(const XmlElement& registrierklasse);
  Vorlage read(const XmlElement& vorlage) const;

 private:
  std::string_view classOf(const XmlElement& element) const;
  Zeile readZeile(const XmlElement& element) const;

  EntryMap classes_;  // by element name
};

}  // namespace tamo::print2
