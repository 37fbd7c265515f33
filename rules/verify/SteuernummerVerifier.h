#pragma once

#include <string>

#include "rules/values/Muster.h"
#include "rules/values/TextMap.h"
#include "rules/verify/IFeldtypVordefiniert.h"

namespace queltorules_30_0 {

class IFormatierung;

/// Tax numbers. Internally they have thirteen digits: the office (its first two digits name the state), 0, district,
/// serial number and check digit. The shown form is the state's layout followed by '@' and the state's number.
///
/// Faulty definition data (a malformed barred pattern, not twelve factors or summands) throw a std::runtime_error.
/// Keeps compiled patterns without a lock: one thread at a time.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

  /// Throws a std::runtime_error without definition data, and for a value without '@'. The result is not verified.
  Konvertiert convertFromOberflaeche(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
  /// Throws a std::runtime_error without definition data. Converts valid numbers only.
  Konvertiert convertToOberflaeche(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

  /// verify for numbers of the given form, with the question about the office already answered.
  int pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten, const Muster& aufbau,
                         bool finanzamtBekannt) const;

  /// Its groups are office, district, serial number, check digit and state. It lives as long as the verifier.
  const Muster& erzeugeOberflaechenMuster(const IFormatierung& formatierung) const;

 private:
  int pruefeNachLandesregeln(const std::string& wert, const IDefdatenSteuernummer& defdaten) const;
  const Muster& kompiliert(const std::string& ausdruck) const;
  bool istGesperrt(const std::string& wert, const std::string& negativmuster) const;
  /// Empty when the value does not fit the layout of the state that it names.
  std::string ausOberflaeche(const std::string& wert, const std::string& land,
                             const IDefdatenSteuernummer& defdaten) const;

  mutable TextMap<Muster> muster_;
};

/// The tax numbers of the federal tax office, 9116. They are shown as they are stored.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
 public:
  int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace queltorules_30_0
