#pragma once

#include <string>
#include <vector>

#include "host/print/description/Vorlage.h"

namespace tamo::print2 {

/// A line of the description with the values that it shows. It points into the description.
struct ContentLine {
  struct Value {
    const Text* format;
    std::string text;
  };

  const Zeile* format = nullptr;
  std::vector<Value> values{};
  Druckbereich druckbereich{};
  float platzDavor = 0;
};

/// All that a printout shows, before anything is measured.
struct Content {
  Laufdatenbereich bereich;
  std::vector<ContentLine> staticLines;
  std::vector<ContentLine> head;     ///< the flowing lines of the "ausgabe" elements
  std::vector<ContentLine> running;  ///< those of the running data, which begin below the head
};

}  // namespace tamo::print2
