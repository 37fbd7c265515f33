/*
 * Adds rule messages and timings to the wrapped logger. A timing takes two calls: startZeitmessung
 * before the work and logDauer with its result afterwards.
 */
#include "rules/results/ValidationLogger.h"

#include "rules/values/NichtNull.h"

namespace queltorules_30_0 {

ValidationLogger::ValidationLogger(ILogger* logger) : logger_(nichtNull(logger, "logger")) {}

void ValidationLogger::logRegelNichtAusgewertet(std::string_view regel, std::string_view grund) const {
  if (!logger_->isTraceEnabled()) return;
  logger_->info("Regel <" + std::string(regel) + "> wird nicht ausgewertet. " + std::string(grund));
}

void ValidationLogger::logRegelFeuert(std::string_view regel, const IIdentifier& feld, const IDaten& daten) const {
  // Tested before the text is built, which also spares the path lookup.
  if (!logger_->isTraceEnabled()) return;
  logger_->info("Regel '" + std::string(regel) + "' feuert für '" + daten.getXPath(feld) + "'");
}

void ValidationLogger::logRegelWirdGeprueft(std::string_view regel) const {
  if (!logger_->isTraceEnabled()) return;
  logger_->trace("Regel '" + std::string(regel) + "' wird geprüft.");
}

// With trace off the default value is returned, and logDauer returns before using it as long as
// trace stays off.
Zeitpunkt ValidationLogger::startZeitmessung() const {
  return logger_->isTraceEnabled() ? Zeitpunkt::clock::now() : Zeitpunkt();
}

void ValidationLogger::logDauer(std::string_view text, Zeitpunkt start) const { logDauer(text, 1, start); }

// The text Regeln with the count 3 after 1500 microseconds gives "Regeln(3): 1500 microsec".
// Fractions of a microsecond are cut off.
void ValidationLogger::logDauer(std::string_view text, int anzahl, Zeitpunkt start) const {
  if (!logger_->isTraceEnabled()) return;
  const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(Zeitpunkt::clock::now() - start);
  std::string zeile(text);
  if (anzahl != 1) zeile += "(" + std::to_string(anzahl) + ")";
  logger_->trace(zeile + ": " + std::to_string(dauer.count()) + " microsec");
}

}  // namespace queltorules_30_0
