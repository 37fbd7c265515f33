#pragma once

#include <memory>
#include <string>

namespace queltorules_30_0 {

class IdentifierImpl;

/// Where the key value comes from that resolves an index position marked IndexAusSchluessel. Copies are deep.
class Verweis {
 public:
  enum Art : int { Keiner = 0, Feld = 1, Text = 2 };

  Verweis();
  /// The key is the value of another field. Takes ownership of the identifier; std::invalid_argument for null.
  explicit Verweis(IdentifierImpl* identifier);
  /// The key is this text.
  explicit Verweis(std::string text);
  Verweis(const Verweis& other);
  Verweis(Verweis&& other) noexcept;
  Verweis& operator=(Verweis other) noexcept;
  ~Verweis();

  void swap(Verweis& other) noexcept;

  bool istLeer() const { return art_ == Keiner; }
  bool istFeld() const { return art_ == Feld; }
  bool istText() const { return art_ == Text; }

  /// Null unless istFeld.
  const IdentifierImpl* getIdentifier() const { return identifier_.get(); }
  /// Empty unless istText.
  const std::string& getText() const { return text_; }

 private:
  Art art_ = Keiner;
  std::unique_ptr<IdentifierImpl> identifier_;
  std::string text_;
};

}  // namespace queltorules_30_0
