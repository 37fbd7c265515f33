#include "rules/values/IndexBereich.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/values/Pfade.h"
#include "rules/values/Text.h"

namespace queltorules_30_0 {
namespace {

Kombination eingesetzt(Kombination grenzen, const Kombination& kombination) {
  for (std::size_t position = 0; position < grenzen.size(); ++position) {
    if (grenzen[position] != IndexDerRegel) continue;
    if (position >= kombination.size()) {
      throw std::out_of_range("Die Indexkombination der Regel hat keine Position " + std::to_string(position) + ".");
    }
    grenzen[position] = kombination[position];
  }
  return grenzen;
}

std::pair<int, int> parseIntervall(const std::string& text) {
  if (text == "e") return {IndexDerRegel, IndexDerRegel};
  if (text == "-2") return {KeinUntersachbereich, KeinUntersachbereich};
  if (text == "-4") return {IndexAusSchluessel, IndexAusSchluessel};
  const auto teile = split(text, '-');
  return {parseIndex(teile.front()), parseIndex(teile.back())};
}

std::int64_t breite(int von, int bis) { return std::int64_t{bis} - von + 1; }

}  // namespace

IndexBereich::IndexBereich(Kombination von, Kombination bis, IndexFilter* filter, int filterParameter)
    : von_(std::move(von)), bis_(std::move(bis)), filterParameter_(filterParameter), filter_(filter) {
  if (von_.size() != bis_.size()) throw std::invalid_argument("Die Grenzen des Indexbereichs sind ungleich lang.");
}

IndexBereich::IndexBereich(const IIdentifier& feld, const Kombination& kombination)
    : von_(eingesetzt(usbUndIndizes(feld), kombination)), bis_(von_) {}

std::int64_t IndexBereich::getAnzahlKombinationen() const {
  std::int64_t anzahl = 1;
  for (std::size_t d = 0; d < von_.size(); ++d) {
    if (__builtin_mul_overflow(anzahl, breite(von_[d], bis_[d]), &anzahl)) {
      return std::numeric_limits<std::int64_t>::max();
    }
  }
  return anzahl;
}

bool IndexBereich::istZuGross() const {
  std::int64_t anzahl = 1;
  for (std::size_t d = 0; d < von_.size() && anzahl <= kMaxKombinationen; ++d) {
    anzahl *= std::max<std::int64_t>(breite(von_[d], bis_[d]), 1);
  }
  return anzahl > kMaxKombinationen;
}

bool IndexBereich::enthaelt(const Kombination& kombination) const {
  return std::ranges::equal(von_, kombination, std::less_equal()) &&
         std::ranges::equal(kombination, bis_, std::less_equal());
}

bool IndexBereich::senkeBis(std::size_t dimension, int wert) {
  int& bis = bis_.at(dimension);
  if (von_[dimension] == bis || wert >= bis) return false;
  bis = std::max(wert, von_[dimension]);
  return true;
}

void IndexBereich::setFilter(IndexFilter* filter, int filterParameter) {
  filter_ = filter;
  filterParameter_ = filterParameter;
}

IndexBereichIterator IndexBereich::begin() const { return IndexBereichIterator(*this); }

Kombination IndexBereichIterator::naechster() {
  if (!gueltig_) throw std::out_of_range("Der Indexbereich hat keine weitere Kombination.");
  Kombination kombination = aktuell_;
  for (std::size_t d = aktuell_.size(); d-- > 0;) {
    if (zaehleHoch(d)) return kombination;
    aktuell_[d] = bereich_.von_[d];
  }
  gueltig_ = false;
  return kombination;
}

bool IndexBereichIterator::zaehleHoch(std::size_t dimension) {
  IndexFilter* filter = bereich_.filter_;
  while (aktuell_[dimension] < bereich_.bis_[dimension]) {
    ++aktuell_[dimension];
    if (!filter) return true;
    if (filter->akzeptiert({aktuell_.begin(), aktuell_.begin() + dimension + 1}, bereich_.filterParameter_))
      return true;
  }
  return false;
}

IndexAngaben::IndexAngaben(const std::vector<std::string>& texte) {
  von_.reserve(texte.size());
  bis_.reserve(texte.size());
  for (const auto& text : texte) {
    const auto [von, bis] = parseIntervall(text);
    if (von == IndexDerRegel || (von == KeinUntersachbereich && !von_.empty())) brauchtKombination_ = true;
    von_.push_back(von);
    bis_.push_back(bis);
  }
}

IndexBereich IndexAngaben::getBereich(const Kombination& kombination) const {
  if (brauchtKombination_ && kombination.empty()) throw boost::bad_lexical_cast();
  return {eingesetzt(von_, kombination), eingesetzt(bis_, kombination)};
}

IndexBereich parseIndexBereich(const std::vector<std::string>& texte, const Kombination& kombination) {
  return IndexAngaben(texte).getBereich(kombination);
}

int parseIndex(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int index = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (fehler != std::errc() || ende != text.data() + text.size()) throw boost::bad_lexical_cast();
  return index;
}

}  // namespace queltorules_30_0
