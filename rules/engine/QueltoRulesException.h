#pragma once

#include <stdexcept>
#include <string>

namespace queltorules_30_0 {

/// The base of the runtime's own exceptions. It knows in which data kind it arose.
class QueltoRulesException : public std::runtime_error {
 public:
  QueltoRulesException(std::string applikation, std::string veranlagungsJahr, std::string datenart,
                       const std::string& meldung);

  const std::string& getApplikation() const { return applikation_; }
  const std::string& getVeranlagungsJahr() const { return veranlagungsJahr_; }
  const std::string& getDatenart() const { return datenart_; }

  /// The message, preceded by application, data kind and year.
  virtual std::string getGesamtText() const;

 private:
  std::string applikation_;
  std::string veranlagungsJahr_;
  std::string datenart_;
};

/// A validation run could not be completed.
class ValidatorException : public QueltoRulesException {
 public:
  using QueltoRulesException::QueltoRulesException;
};

}  // namespace queltorules_30_0
