#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tamo::test {

/// Damages the example filings. Most kinds of damage keep the XML intact, so that they reach the checks and the print.
class Mutator {
 public:
  Mutator();

  /// The same seed gives the same text, on every machine.
  std::string mutant(std::uint64_t seed);

 private:
  /// Where an element's start tag, its content, its end tag and the text behind it begin.
  struct Element {
    std::size_t start, content, endTag, end;
    std::string name;
  };

  static std::vector<Element> elementsOf(const std::string& text);

  void damageBytes(std::string& text);
  void damageTags(std::string& text, const Element& element);
  void damageValue(std::string& text, const Element& leaf);
  void damageStructure(std::string& text, const Element& element);
  void addKennzahl(std::string& text);
  std::string anyValue();
  std::string anyAmount();

  std::size_t below(std::size_t bound) { return random_() % bound; }
  const auto& oneOf(const auto& choices) { return choices[below(std::size(choices))]; }

  std::vector<std::string> examples_;
  std::vector<std::string> names_;  ///< of the payload's elements
  std::vector<std::string> kennzahlen_;
  std::mt19937_64 random_;
};

}  // namespace tamo::test
