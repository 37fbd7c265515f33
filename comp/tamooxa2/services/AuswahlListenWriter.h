#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/xml/XmlStreamWriter.h"

namespace tamo::oxa2 {

/// Collects select lists and, when it is destroyed, appends the document "TamoGetAuswahlListen" to the output, the
/// lists ordered by their fields. Without lists it writes nothing.
class AuswahlListenWriter : private util::xml::XmlStreamWriter {
 public:
  /// The output must outlive the writer.
  explicit AuswahlListenWriter(std::string* output);
  ~AuswahlListenWriter() noexcept(false);

  AuswahlListenWriter(const AuswahlListenWriter&) = delete;
  AuswahlListenWriter& operator=(const AuswahlListenWriter&) = delete;

  /// The first list of a field stays.
  void addAuswahlListe(const std::string& feldkennung, const std::vector<std::string>& werte) {
    listen_.emplace(feldkennung, werte);
  }

 private:
  std::map<std::string, std::vector<std::string>> listen_;
};

}  // namespace tamo::oxa2
