#pragma once

#include <string>

#include "rules/values/IIdentifier.h"

namespace queltorules_30_0 {

/// Visits every value of a store once: while istGueltig, read, then weiterschalten. The store must outlive it.
class IDatenIterator {
 public:
  virtual ~IDatenIterator() = default;

  virtual bool istGueltig() const = 0;
  virtual void weiterschalten() = 0;
  /// The reference is valid until the iterator moves.
  virtual const IIdentifier& getIdentifier() const = 0;
  virtual std::string getWert() const = 0;
};

/// The field store: the values of one filing as texts. It takes identifiers of any implementation.
class IDaten {
 public:
  virtual ~IDaten() = default;

  /// Empty when the store holds no such value; never fails for that reason.
  virtual std::string getWert(const IIdentifier& feld) const = 0;
  /// The path by which messages name the field.
  virtual std::string getXPath(const IIdentifier& feld) const = 0;
  /// The caller owns the iterator.
  virtual IDatenIterator* getIterator() const = 0;
  /// A read-only store need not override this.
  virtual void setWert(const IIdentifier& /*feld*/, const std::string& /*wert*/) {}
};

}  // namespace queltorules_30_0
