#pragma once

#include <stdexcept>
#include <string>

/// The message of the exception that the call ends with, which must be of that type.
template <typename Ausnahme = std::runtime_error, typename Aufruf>
std::string meldungVon(Aufruf aufruf) {
  try {
    aufruf();
  } catch (const Ausnahme& ausnahme) {
    return ausnahme.what();
  }
  return "(no exception)";
}
