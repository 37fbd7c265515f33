#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "host/api/INutzdaten.h"
#include "host/api/IVorgangsdaten.h"

namespace tamo::plugin2::iface {

/// Start and length of some bytes inside IVorgang::getXmlDaten.
using XmlBereich = std::pair<const char*, std::size_t>;

/// One request: an envelope on its way through reading, processing and printing. It belongs to the host.
class IVorgang {
 public:
  virtual ~IVorgang() = default;

  /// The envelope; it does not change during the request.
  virtual const std::string& getXmlDaten() const = 0;
  /// Owned by the request.
  virtual IVorgangsdaten* getVorgangsdaten() = 0;
  /// Owned by the request; null until the envelope has been read.
  virtual INutzdaten* getNutzdaten() = 0;
  /// The request takes the list over.
  virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
  /// The content of "DatenTeil". The request copies the pair.
  virtual void setDatenTeilBereich(const XmlBereich* bereich) = 0;
  virtual void setPluginVersion(const std::string& version) = 0;
  virtual void setPluginName(const std::string& name) = 0;
};

}  // namespace tamo::plugin2::iface
