#pragma once

#include <string>
#include <vector>

#include "host/print/description/Vorlage.h"

namespace tamo::print2 {

inline constexpr float kPointsPerMm = 72 / 25.4F;

/// One row of text; x and y are where its baseline begins. `format` gives weight, colour and angle.
struct TextMark {
  const Text* format;
  std::string text;
  float fontSize;
  float x;
  float y;
};

/// `format` gives colour and outline.
struct BoxMark {
  const Rechteck* format;
  float x;
  float y;
  float width;
  float height;
};

/// What is drawn for a line or a page, in millimetres from the left margin and from its own top.
struct Marks {
  std::vector<BoxMark> boxes;
  std::vector<TextMark> texts;
  float height = 0;
};

}  // namespace tamo::print2
