#pragma once

namespace queltorules_30_0 {

/// The one object of a class. It is made on first use and lives until the library is unloaded.
template <typename Klasse>
const Klasse& instanz() {
  static const Klasse objekt;
  return objekt;
}

}  // namespace queltorules_30_0
