/*
 * Wraps a store's iterator and logs what happens to it. Reading goes through gueltigerIterator,
 * which turns access past the end into a logged exception. The trace lines name the iterator by
 * its address, so that those of several walks can be told apart.
 */
#include "rules/engine/FeldWerteIteratorWrapper.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {
namespace {

std::string adresse(const void* zeiger) {
  // Two hexadecimal digits per byte, so 16 characters for an 8-byte pointer. No terminator is
  // needed, as append takes a range.
  char ziffern[2 * sizeof zeiger];
  const auto ende = std::to_chars(ziffern, std::end(ziffern), reinterpret_cast<std::uintptr_t>(zeiger), 16).ptr;
  return std::string("0x").append(ziffern, ende);
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator)
    : logger_(logger), iterator_(nichtNull(iterator, "iterator")), trace_(logger && logger->isTraceEnabled()) {
  if (trace_) logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator));
}

void FeldWerteIteratorWrapper::weiterschalten() {
  if (trace_) logger_->trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
  iterator_->weiterschalten();
}

const IIdentifier& FeldWerteIteratorWrapper::getIdentifier() const {
  const IIdentifier& feld = gueltigerIterator().getIdentifier();
  if (trace_) {
    logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                   adresse(&feld) + ">.");
  }
  return feld;
}

std::string FeldWerteIteratorWrapper::getWert() const { return gueltigerIterator().getWert(); }

const IDatenIterator& FeldWerteIteratorWrapper::gueltigerIterator() const {
  if (istGueltig()) return *iterator_;
  const std::string meldung = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                              adresse(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
  // The error is logged only if a logger exists and its level allows, but the exception is thrown
  // in either case.
  if (logger_ && logger_->isErrorEnabled()) logger_->error(meldung);
  throw std::runtime_error(meldung);
}

}  // namespace queltorules_30_0
