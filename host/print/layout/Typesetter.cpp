/*
 * Turns the values and boxes of a content line into marks with positions, and cuts such marks in
 * two at a given height. set makes each text printable, then addText has fit choose a font size
 * and rows, which wrap supplies where a text may wrap, and adds a mark for each row that is not
 * blank. Boxes come last, as their size can depend on the height of the texts. The marks point to
 * the formats, which must outlive them.
 */
#include "host/print/layout/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "host/print/PrintError.h"
#include "host/print/References.h"

namespace tamo::print2 {
namespace {

constexpr float kSmallestFont = 1;
constexpr float kShrinkStep = 0.93F;
constexpr char kNoBreakSpace = '\xA0';
constexpr char kSoftHyphen = '\xAD';

float rowHeight(float fontSize) { return 1.22F * fontSize / kPointsPerMm; }
/// From the top of a row to its baseline.
float ascent(float fontSize) { return 0.95F * fontSize / kPointsPerMm; }

/// Gives each byte that has no glyph a stand-in. A line feed stays only in a text that wraps.
std::string printable(std::string text, bool wraps) {
  for (char& byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '\n' && wraps) continue;
    if (byte == '\n' || byte == '\r' || byte == '\t' || byte == kNoBreakSpace) {
      byte = ' ';
    } else if (byte == kSoftHyphen) {
      byte = '-';
    } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
      byte = '?';
    }
  }
  return text;
}

/// At a blank or behind a hyphen; a section sign, an abbreviation and a minus stay with their number.
bool mayBreakBefore(std::string_view text, std::size_t position) {
  // In "Nr. 12" the blank is no break, since a digit follows the dot, while in "Nr. neu" it is
  // one.
  const std::string_view before = text.substr(0, position);
  if (text[position] != ' ') return before.size() > 1 && before.ends_with('-') && !before.ends_with(" -");
  const bool numberFollows = position + 1 < text.size() && text[position + 1] >= '0' && text[position + 1] <= '9';
  return !before.ends_with("§") && !(before.ends_with('.') && numberFollows);
}

/// The share of a row's unused width that lies to its left.
float leftShare(Text::Ausrichtung ausrichtung) {
  if (ausrichtung == Text::Zentriert) return 0.5F;
  return ausrichtung == Text::Rechts ? 1 : 0;
}

}  // namespace

Marks Typesetter::set(const ContentLine& line, const PagePosition* page) const {
  Marks marks;
  for (const auto& [format, text] : line.values) {
    if (text.size() > kLongestText) throw PrintError("the value of " + format->inhalt + " is too long to be printed");
    std::string filled = fillPageReferences(text, format->ersetzeSeitenzahlen ? page : nullptr);
    addText(*format, printable(std::move(filled), format->textumbruch), marks);
  }
  for (const Rechteck& box : line.format->rechtecke) {
    // A box without a height counts with its top only, so the height is never less than a box's
    // ypos and the stretched boxes of the next loop cannot turn out negative.
    marks.height = std::max(marks.height, box.ypos + box.hoehe.value_or(0));
  }
  for (const Rechteck& box : line.format->rechtecke) {
    marks.boxes.push_back({&box, box.xpos, box.ypos, box.breite.value_or(areaWidth_ - box.xpos),
                           box.hoehe.value_or(marks.height - box.ypos)});
  }
  return marks;
}

Marks Typesetter::splitOff(Marks& marks, float height) {
  const auto top = [](const TextMark& row) { return row.y - ascent(row.fontSize); };
  const auto below = [&](const TextMark& row) { return top(row) + rowHeight(row.fontSize) > height; };
  Marks rest;
  std::ranges::copy_if(marks.texts, std::back_inserter(rest.texts), below);
  std::erase_if(marks.texts, below);

  // The cut moves up to the top of the highest row that has to go, so that row starts the rest at
  // 0. With height 100 and a row from 98 to 103 the cut is 98, and a box from 10 to 130 keeps 88
  // here and continues with 32.
  float cut = height;
  for (const TextMark& row : rest.texts) cut = std::min(cut, top(row));
  for (TextMark& row : rest.texts) row.y -= cut;
  rest.height = marks.height - cut;
  for (BoxMark& box : marks.boxes) {
    const float restTop = std::max(box.y, cut);
    const float restHeight = box.y + box.height - restTop;
    if (restHeight < 0) continue;
    rest.boxes.push_back({box.format, box.x, restTop - cut, box.width, restHeight});
    box.height -= restHeight;
  }
  std::erase_if(marks.boxes, [cut](const BoxMark& box) { return box.y >= cut; });
  marks.height = height;
  return rest;
}

void Typesetter::addText(const Text& format, const std::string& text, Marks& marks) const {
  const float width = format.breite.value_or(areaWidth_ - format.xpos) - 2 * format.rand;
  const auto [rows, fontSize] = fit(format, text, width);
  const float cos = std::cos(format.radians());
  const float sin = std::sin(format.radians());
  float top = format.rand;
  for (const std::string_view row : rows) {
    if (row.find_first_not_of(' ') != std::string_view::npos) {
      const float unused = width - fonts_.textWidth(row, format.fett, fontSize);
      const float right = format.rand + unused * leftShare(format.ausrichtung);
      const float down = top + ascent(fontSize);
      // right and down are measured along and across the row, then turned about the text's corner.
      // At 90 degrees a row runs upwards, as x becomes xpos + down and y becomes ypos - right.
      marks.texts.push_back({&format, std::string(row), fontSize, format.xpos + right * cos + down * sin,
                             format.ypos - right * sin + down * cos});
    }
    top += rowHeight(fontSize);
  }
  marks.height = std::max(marks.height, format.ypos + top + format.rand);
}

Typesetter::Rows Typesetter::fit(const Text& format, std::string_view text, float width) const {
  Rows rows{{text}, format.fontgroesse};
  // From 10 this tries 9.3, 8.649 and so on, wrapping anew each time, as smaller letters put more
  // text in a row.
  while (rows.fontSize >= kSmallestFont) {
    if (format.textumbruch) rows.texts = wrap(text, format.fett, rows.fontSize, width);
    const float height = static_cast<float>(rows.texts.size()) * rowHeight(rows.fontSize) + 2 * format.rand;
    const auto fitsWidth = [&](std::string_view row) {
      return row.empty() || (row.size() <= HPDF_LIMIT_MAX_STRING_LEN &&
                             fonts_.textWidth(row, format.fett, rows.fontSize) <= width + 0.01F);
    };
    // Without a set height the text's height is compared with itself, so only the width counts.
    if (height <= format.hoehe.value_or(height) && std::ranges::all_of(rows.texts, fitsWidth)) return rows;
    rows.fontSize *= kShrinkStep;
  }
  throw PrintError("the value of " + format.inhalt + " does not fit the room that the template gives it");
}

/// A word that is wider than a row is broken anywhere.
std::vector<std::string_view> Typesetter::wrap(std::string_view text, bool bold, float fontSize, float width) const {
  std::vector<std::string_view> rows;
  // Runs at least once, so an empty text still gives one empty row, while a line feed at the very
  // end adds none.
  do {
    std::size_t end = 0;
    std::size_t lastBreak = 0;
    for (float used = 0; end < text.size() && text[end] != '\n'; ++end) {
      if (mayBreakBefore(text, end)) lastBreak = end;
      used += fonts_.textWidth(text.substr(end, 1), bold, fontSize);
      // The first character stays even if it is too wide, since an empty row would never shorten
      // the text.
      if (used > width && end > 0) {
        if (lastBreak > 0) end = lastBreak;
        break;
      }
    }
    rows.push_back(text.substr(0, end));
    // The blanks at a break vanish, and so does a line feed right behind them, which would
    // otherwise add an empty row.
    text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
    if (text.starts_with('\n')) text.remove_prefix(1);
  } while (!text.empty());
  return rows;
}

}  // namespace tamo::print2
