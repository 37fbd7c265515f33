#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace queltorules_30_0 {

/// The open elements of a document as one path text, and which occurrence under its parent each of them is.
class ElementPfad {
 public:
  ElementPfad();

  /// Appends "/" and the step.
  void oeffne(std::string_view schritt);
  /// Does nothing when no element is open.
  void schliesse();

  const std::string& getText() const { return text_; }
  /// The path of the open element at this level; the outermost is at 0.
  std::string_view getText(std::size_t ebene) const;
  /// One number per open element, outermost first, each counting from 1.
  const std::vector<int>& getVorkommen() const { return vorkommen_; }

 private:
  struct Ebene {
    std::size_t textLaenge;
    std::pmr::map<std::pmr::string, int, std::less<>> kinder;  // how often each step has been opened here
  };

  std::pmr::monotonic_buffer_resource speicher_;
  std::vector<Ebene> ebenen_;  // the document itself, then the open elements
  std::string text_;
  std::vector<int> vorkommen_;
};

}  // namespace queltorules_30_0
