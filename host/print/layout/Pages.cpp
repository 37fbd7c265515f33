/*
 * Distributes lines over pages and then draws the pages into a PDF. Flow places all flowing lines
 * first, the head before the running data. Drawing waits until that is done, because static lines
 * may depend on the total number of pages or on a page being empty. The typesetter is built on the
 * same document that is drawn into.
 */
#include "host/print/layout/Pages.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "host/print/PrintError.h"
#include "host/print/layout/PdfDocument.h"
#include "host/print/layout/Typesetter.h"

namespace tamo::print2 {
namespace {

constexpr std::size_t kMostPages = 1000;

struct PlacedLine {
  Marks marks;
  float top;
};

using Page = std::vector<PlacedLine>;

/// Lets lines flow down the pages.
class Flow {
 public:
  // Keeps references, so both arguments must outlive it. The first page is opened at once, since
  // the other methods rely on pages_.back().
  Flow(const Typesetter& typesetter, const Laufdatenbereich& bereich) : typesetter_(typesetter), bereich_(bereich) {
    newPage();
  }

  /// The lines begin below all that is on the current page.
  void add(std::span<const ContentLine> lines) {
    y_ = lowest_;
    while (!lines.empty()) {
      std::size_t count = 1;
      for (std::size_t i = 0; i < count; ++i) {
        // Each line of the group may extend it, but none can shrink it or reach past the end. If
        // the first line asks for 1 more and the second for 2, count goes from 1 to 2 and then to
        // 4.
        count = std::clamp(i + 1 + lines[i].format->zusammenMit, count, lines.size());
      }
      addTogether(lines.first(count));
      lines = lines.subspan(count);
    }
  }

  const std::vector<Page>& pages() const { return pages_; }

 private:
  /// On one page, unless they are more than a page holds.
  void addTogether(std::span<const ContentLine> lines) {
    std::vector<Marks> marks;
    // The gap after the last line need not fit on the page, so it is taken off in advance. Two
    // lines of height 10 with a platzDanach of 5 need -5 + 15 + 15 = 25.
    float height = -lines.back().format->platzDanach;
    for (const ContentLine& line : lines) {
      height += line.platzDavor + marks.emplace_back(typesetter_.set(line, nullptr)).height + line.format->platzDanach;
    }
    // An absolute line sets its own position, so the room below the current one says nothing about
    // it.
    if (!lines.front().format->druckAbsolut) makeRoom(height);
    for (std::size_t i = 0; i < lines.size(); ++i) addLine(lines[i], std::move(marks[i]));
  }

  void addLine(const ContentLine& line, Marks marks) {
    const Zeile& format = *line.format;
    if (format.neueSeite && !pages_.back().empty()) newPage();
    while (pageNumber() < format.nichtVorSeite) newPage();
    // The total is still unknown here and passed as 0, so "L" and "leere" match no flowing line. A
    // line outside its range takes no room, but page turns made for it remain.
    if (!line.druckbereich.contains({pageNumber(), 0})) return;
    if (format.druckAbsolut) {
      y_ = format.ypos;
    } else {
      // No gap is needed at the top of a page.
      if (!pages_.back().empty()) y_ += line.platzDavor;
      makeRoom(marks.height);
      spillOver(marks);
    }
    const float height = marks.height;
    pages_.back().push_back({std::move(marks), y_});
    y_ += height + format.platzDanach;
    // An absolute line can move y_ back up for another column. If one column ends at 150 and the
    // next at 100, this stays at 150, where the next add() begins.
    lowest_ = std::max(lowest_, y_);
  }

  /// Turns the page when that helps.
  void makeRoom(float height) {
    // A line higher than a whole page starts where it is and is split, and leaving an empty page
    // would gain nothing.
    if (height > room() && height <= bereich_.bottom() - bereich_.randOben && !pages_.back().empty()) newPage();
  }

  /// Fills pages from a line that is higher than one, until the rest of it fits.
  void spillOver(Marks& marks) {
    while (marks.height > room()) {
      // marks keeps the upper part and the rest goes on to the next page. The room is negative
      // when y_ is already below the bottom, hence the limit of 0.
      Marks rest = Typesetter::splitOff(marks, std::max(room(), 0.0F));
      pages_.back().push_back({std::exchange(marks, std::move(rest)), y_});
      newPage();
    }
  }

  void newPage() {
    if (pages_.size() == kMostPages)
      throw PrintError("the printout has more than " + std::to_string(kMostPages) + " pages");
    pages_.emplace_back();
    y_ = lowest_ = bereich_.randOben;
  }

  int pageNumber() const { return static_cast<int>(pages_.size()); }
  float room() const { return bereich_.bottom() - y_; }

  const Typesetter& typesetter_;
  const Laufdatenbereich& bereich_;
  std::vector<Page> pages_;
  float y_ = 0;
  float lowest_ = 0;
};

}  // namespace

std::string renderPages(const Content& content, bool firstPageOnly) {
  PdfDocument document;
  const Typesetter typesetter(document, content.bereich.width());
  Flow flow(typesetter, content.bereich);
  flow.add(content.head);
  flow.add(content.running);

  PagePosition position{0, static_cast<int>(flow.pages().size())};
  for (const Page& page : flow.pages()) {
    ++position.number;
    position.empty = page.empty();
    // With a left margin of 20 and a shift of 5, even pages begin at 15.
    const float left = content.bereich.randLinks - (position.number % 2 == 0 ? content.bereich.duplexVerschiebung : 0);
    document.addPage();
    // Static lines come first, so that a mark across the page lies beneath the text.
    for (const ContentLine& line : content.staticLines) {
      // Static lines are set anew for each page, since their text can contain its number.
      if (line.druckbereich.contains(position)) document.draw(typesetter.set(line, &position), left, line.format->ypos);
    }
    for (const auto& [marks, top] : page) document.draw(marks, left, top);
    if (firstPageOnly) break;
  }
  return document.bytes();
}

}  // namespace tamo::print2
