#include "rules/xml/ElementPfad.h"

namespace queltorules_30_0 {
namespace {

// Room for an ordinary payload.
constexpr std::size_t kErsterSpeicherblock = 4096;
constexpr std::size_t kUeblicheTiefe = 8;
constexpr std::size_t kUeblicheLaenge = 128;

}  // namespace

ElementPfad::ElementPfad() : speicher_(kErsterSpeicherblock) {
  ebenen_.reserve(kUeblicheTiefe);
  vorkommen_.reserve(kUeblicheTiefe);
  text_.reserve(kUeblicheLaenge);
  ebenen_.push_back({0, decltype(Ebene::kinder)(&speicher_)});
}

void ElementPfad::oeffne(std::string_view schritt) {
  auto& geschwister = ebenen_.back().kinder;
  auto zaehler = geschwister.lower_bound(schritt);
  if (zaehler == geschwister.end() || zaehler->first != schritt)
    zaehler = geschwister.emplace_hint(zaehler, schritt, 0);
  vorkommen_.push_back(++zaehler->second);
  text_ += '/';
  text_ += schritt;
  ebenen_.push_back({text_.size(), decltype(Ebene::kinder)(&speicher_)});
}

void ElementPfad::schliesse() {
  if (vorkommen_.empty()) return;
  vorkommen_.pop_back();
  ebenen_.pop_back();
  text_.resize(ebenen_.back().textLaenge);
}

std::string_view ElementPfad::getText(std::size_t ebene) const {
  return std::string_view(text_).substr(0, ebenen_.at(ebene + 1).textLaenge);
}

}  // namespace queltorules_30_0
