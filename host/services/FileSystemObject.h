#pragma once

#include <string>

#include "host/api/Export.h"
#include "host/api/IFileSystemObject.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

class TAMO_EXPORT FileSystemObject : public iface::IFileSystemObject {
 public:
  void setPath(const std::string& pfad) override { pfad_ = pfad; }
  std::string getPath() const override { return pfad_; }
  int getArt() const override;

  /// Fails when something is at the path already.
  bool erzeuge() override;
  bool entferne(int optionen) override;

  /// A failure leaves the text as it was.
  bool readContent(std::string& inhalt) const override;
  bool isAccessible(int zugriff) const override;

 private:
  std::string pfad_;
};

}  // namespace tamo::host
