/*
 * Turns the XML elements of a page description into layout structures. An element name has no
 * meaning until registerClass has bound it to a known class name, so all registrations must come
 * before read(). From there each child of a "vorlage" goes to the reader for its class, and every
 * sort of line ends up as a Zeile in one list, in document order. Values are checked while they
 * are read, and the first bad one ends the reading with a PrintError.
 */
#include "host/print/description/Vorlage.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace tamo::print2 {
namespace {

constexpr std::string_view kText = "XMLHaruDruckText";
constexpr std::string_view kTextFrei = "XMLHaruDruckTextFrei";
constexpr std::string_view kZeile = "XMLHaruDruckZeile";
constexpr std::string_view kLaufdatenbereich = "XMLHaruLaufdatenbereich";
constexpr std::string_view kRechteck = "XMLHaruDruckRechteck";
constexpr std::string_view kTrennlinie = "XMLHaruDruckTrennlinie";

constexpr std::string_view kClasses[] = {kText, kTextFrei, kZeile, kLaufdatenbereich, kRechteck, kTrennlinie,
                                         // These may be registered, but not used.
                                         "XMLHaruDruckLinie", "XMLHaruErstelleDokument", "XMLHaruTabellenZeile",
                                         "XMLHaruDruckSpalte", "XMLHaruDruckSpalteDef"};

constexpr float kDefaultFontSize = 9;
constexpr float kDefaultOutline = 0.2F;
// Millimetres, for both the width and the height of the flowing area. It keeps a fresh page from
// having no room at all, however large the margins are.
constexpr float kSmallestArea = 20;

// Black when the attribute is absent. The size is tested first, so front() is not called on an
// empty text, and six hex digits cannot overflow. from_chars must stop at the very end, which
// refuses "#12345G". "#FF8000" gives red 255/255 = 1, green 128/255 = about 0.5 and blue 0.
Farbe readFarbe(const XmlElement& element) {
  const std::string* text = element.find("farbe");
  if (text == nullptr) return {};
  unsigned rgb = 0;
  const char* end = text->data() + text->size();
  if (text->size() != 7 || text->front() != '#' || std::from_chars(text->data() + 1, end, rgb, 16).ptr != end) {
    element.failValue("farbe");
  }
  const auto part = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
  return {part(16), part(8), part(0)};
}

Text::Ausrichtung readAusrichtung(const XmlElement& element) {
  const std::string* text = element.find("ausrichtung");
  if (text == nullptr || *text == "links") return Text::Links;
  if (*text == "zentriert") return Text::Zentriert;
  // failValue does not return, so the line below is reached for "rechts" alone.
  if (*text != "rechts") element.failValue("ausrichtung");
  return Text::Rechts;
}

Text readText(const XmlElement& element) {
  // Only xpos and winkel may be negative, since number() takes 0 as its lowest value unless told
  // otherwise. breite and hoehe stay unset when absent, because that means something other than 0.
  return {.inhalt = element.required("inhalt"),
          .xpos = element.number("xpos", -kLargestNumber).value_or(0),
          .ypos = element.number("ypos").value_or(0),
          .breite = element.number("breite"),
          .hoehe = element.number("hoehe"),
          .rand = element.number("rand").value_or(0),
          .fontgroesse = element.number("fontgroesse", 1).value_or(kDefaultFontSize),
          .winkel = element.number("winkel", -kLargestNumber).value_or(0),
          .farbe = readFarbe(element),
          .ausrichtung = readAusrichtung(element),
          .fett = element.flag("fett"),
          .unterstrichen = element.flag("unterstrichen"),
          .textumbruch = element.flag("textumbruch"),
          .ersetzeSeitenzahlen = element.flag("ersetzeSeitenzahlen"),
          .ignoriereKeinInhalt = element.flag("ignoriereKeinInhalt")};
}

Rechteck readRechteck(const XmlElement& element) {
  // An absent rahmen becomes a thin outline here. An explicit 0 is kept and fills the area
  // instead.
  return {.xpos = element.number("xpos", -kLargestNumber).value_or(0),
          .ypos = element.number("ypos").value_or(0),
          .breite = element.number("breite"),
          .hoehe = element.number("hoehe"),
          .rahmen = element.number("rahmen").value_or(kDefaultOutline),
          .farbe = readFarbe(element)};
}

/// A line without its content.
Zeile readPlacement(const XmlElement& element) {
  Zeile zeile;
  // An absent range stays unset, so that it can be decided elsewhere; one that is present but
  // unreadable is an error and must not pass for an absent one.
  if (const std::string* text = element.find("druckbereich")) {
    zeile.druckbereich = Druckbereich::parse(*text);
    if (!zeile.druckbereich) element.failValue("druckbereich");
  }
  zeile.istStatischeAusgabe = element.flag("istStatischeAusgabe");
  zeile.druckAbsolut = element.flag("druckAbsolut");
  zeile.ypos = element.number("ypos").value_or(0);
  zeile.platzDavor = element.number("platzDavor").value_or(0);
  zeile.platzDanach = element.number("platzDanach").value_or(0);
  // A fraction is cut off, so "2.7" counts as 2. number() has already limited the value to 0 to
  // 1000, which fits an int.
  zeile.zusammenMit = static_cast<int>(element.number("zusammenMit").value_or(0));
  zeile.neueSeite = element.flag("neueSeite");
  zeile.nichtVorSeite = static_cast<int>(element.number("nichtVorSeite").value_or(0));
  return zeile;
}

Zeile readTextFrei(const XmlElement& element) {
  Zeile zeile = readPlacement(element);
  zeile.istStatischeAusgabe = true;
  // The element has one ypos, but readPlacement and readText both read it. It belongs to the line;
  // left in the text as well, a ypos of 50 would put the text at 100.
  zeile.texte.emplace_back(readText(element)).ypos = 0;
  return zeile;
}

Zeile readTrennlinie(const XmlElement& element) {
  Zeile zeile = readPlacement(element);
  Rechteck& linie = zeile.rechtecke.emplace_back(readRechteck(element));
  // As with the free text, ypos already places the line. The height must be set to 0, not left
  // unset, since an unset height reaches down to the bottom of the line.
  linie.ypos = 0;
  linie.hoehe = 0;
  return zeile;
}

Laufdatenbereich readLaufdatenbereich(const XmlElement& element) {
  Laufdatenbereich bereich;
  // An absent margin keeps the default of the struct.
  bereich.randOben = element.number("randOben").value_or(bereich.randOben);
  bereich.randUnten = element.number("randUnten").value_or(bereich.randUnten);
  bereich.randLinks = element.number("randLinks").value_or(bereich.randLinks);
  bereich.randRechts = element.number("randRechts").value_or(bereich.randRechts);
  bereich.duplexVerschiebung = element.number("duplexVerschiebung", -kLargestNumber).value_or(0);
  // Each margin may be as large as 1000, so the remaining size can even be negative; taking the
  // smaller of width and height covers both. Margins of 100 and 95 at the sides leave 210 - 195 =
  // 15, which is refused.
  if (std::min(bereich.width(), bereich.bottom() - bereich.randOben) < kSmallestArea) {
    element.fail("the margins leave no room");
  }
  return bereich;
}

}  // namespace

// "3-" becomes From with page 3, and "3" becomes Only with page 3. A lone "-" leaves no digits
// after the suffix is removed and gives nothing, as do "0", "-3" and "3x". Last and Empty do not
// use the page number.
std::optional<Druckbereich> Druckbereich::parse(std::string_view text) {
  if (text == "L") return Druckbereich{Last};
  if (text == "leere") return Druckbereich{Empty};
  Druckbereich bereich{text.ends_with('-') ? From : Only};
  if (bereich.kind == From) text.remove_suffix(1);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), bereich.page);
  return error == std::errc() && end == text.end() && bereich.page > 0 ? std::optional(bereich) : std::nullopt;
}

bool Druckbereich::contains(const PagePosition& position) const {
  switch (kind) {
    case Only:
      return position.number == page;
    case From:
      return position.number >= page;
    case Last:
      // Right only if the caller knows the final number of pages. Flow passes a total of 0, which
      // no page number equals.
      return position.number == position.total;
    default:
      return position.empty;
  }
}

void VorlageReader::registerClass(const XmlElement& registrierklasse) {
  const std::string& name = registrierklasse.required("klassenname");
  if (std::ranges::find(kClasses, name) == std::end(kClasses)) registrierklasse.fail("unknown class " + name);
  // A later registration of the same element name replaces the earlier one.
  classes_.insert_or_assign(registrierklasse.required("elementname"), name);
}

Vorlage VorlageReader::read(const XmlElement& vorlage) const {
  Vorlage result;
  for (const XmlElement& element : vorlage.children) {
    const std::string_view type = classOf(element);
    if (type == kZeile) {
      result.zeilen.push_back(readZeile(element));
    } else if (type == kTextFrei) {
      result.zeilen.push_back(readTextFrei(element));
    } else if (type == kTrennlinie) {
      result.zeilen.push_back(readTrennlinie(element));
    } else if (type == kLaufdatenbereich) {
      // Its place among the lines does not matter, and a second one replaces the first.
      result.laufdatenbereich = readLaufdatenbereich(element);
    } else {
      element.failMisplaced();
    }
  }
  return result;
}

// The view points into classes_, so it must not be kept across another registerClass.
std::string_view VorlageReader::classOf(const XmlElement& element) const {
  const auto found = classes_.find(element.name);
  if (found == classes_.end()) element.fail("no class is registered for it");
  return found->second;
}

Zeile VorlageReader::readZeile(const XmlElement& element) const {
  Zeile zeile = readPlacement(element);
  for (const XmlElement& part : element.children) {
    const std::string_view type = classOf(part);
    if (type == kRechteck) {
      zeile.rechtecke.push_back(readRechteck(part));
    } else if (type != kText) {
      // The text is appended within the condition and then tested. Flowing lines are set before
      // the page count is known and get no page position, hence only static ones may show page
      // numbers.
      part.failMisplaced();
    } else if (zeile.texte.emplace_back(readText(part)).ersetzeSeitenzahlen && !zeile.istStatischeAusgabe) {
      part.fail("only a static line can show page numbers");
    }
  }
  return zeile;
}

}  // namespace tamo::print2
