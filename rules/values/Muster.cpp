#include "rules/values/Muster.h"

#include <locale>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace queltorules_30_0 {

namespace xpressive = boost::xpressive;

struct Muster::Kompilat {
  xpressive::cregex regex;
};

Muster::Muster(std::string_view ausdruck) {
  // Character classes must not depend on the locale that the host has chosen.
  xpressive::cregex_compiler compiler;
  compiler.imbue(std::locale::classic());
  kompilat_ = std::make_shared<const Kompilat>(Kompilat{compiler.compile(ausdruck.begin(), ausdruck.end())});
}

bool Muster::passt(std::string_view wert) const {
  return xpressive::regex_match(wert.begin(), wert.end(), kompilat_->regex);
}

std::optional<std::vector<std::string_view>> Muster::gruppen(std::string_view wert) const {
  xpressive::cmatch treffer;
  if (!xpressive::regex_match(wert.begin(), wert.end(), treffer, kompilat_->regex)) return std::nullopt;
  std::vector<std::string_view> gruppen;
  for (const auto& gruppe : treffer) {
    gruppen.push_back(gruppe.matched ? std::string_view(gruppe.first, gruppe.second) : std::string_view());
  }
  return gruppen;
}

}  // namespace queltorules_30_0
