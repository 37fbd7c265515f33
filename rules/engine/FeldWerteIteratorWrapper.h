#pragma once

#include <memory>
#include <string>

#include "rules/results/ILogger.h"
#include "rules/values/IDaten.h"

namespace queltorules_30_0 {

/// A store's iterator that traces every step.
class FeldWerteIteratorWrapper {
 public:
  /// Takes ownership of the iterator; std::invalid_argument for null. The logger may be null.
  FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
  virtual ~FeldWerteIteratorWrapper() = default;

  bool istGueltig() const { return iterator_->istGueltig(); }
  void weiterschalten();
  /// Valid until the iterator moves. Past the end, both log and throw a std::runtime_error.
  const IIdentifier& getIdentifier() const;
  std::string getWert() const;

 private:
  const IDatenIterator& gueltigerIterator() const;

  ILogger* logger_;
  std::unique_ptr<IDatenIterator> iterator_;
  bool trace_;
};

}  // namespace queltorules_30_0
