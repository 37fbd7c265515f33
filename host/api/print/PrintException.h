#pragma once

#include <stdexcept>
#include <string>

namespace tamo::print2 {

/// Aborts a printout. Fixations may throw it; attendants and conditions log and carry on instead.
class PrintException : public std::runtime_error {
 public:
  /// `datei` must outlive the exception, as __FILE__ does.
  PrintException(const std::string& meldung, const char* datei, int zeile)
      : std::runtime_error(meldung), datei_(datei), zeile_(zeile) {}

  const char* getFile() const { return datei_; }
  int getLine() const { return zeile_; }

 private:
  const char* datei_;
  int zeile_;
};

}  // namespace tamo::print2
