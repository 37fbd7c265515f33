#pragma once

#include <string>

namespace tamo::plugin2::iface {

/// A path as text; no operation touches the file system.
class IDateipfad {
 public:
  virtual ~IDateipfad() = default;

  virtual void setPfad(const std::string& pfad) = 0;
  virtual std::string getPfad() const = 0;
  virtual bool istAbsolut() const = 0;
  /// Splits the path into the parts that setPfad and setDateiname put together again; false when it names no file.
  virtual bool zerlege(std::string& verzeichnis, std::string& basisname, std::string& endung) const = 0;
  /// The relative path below this one, which stays as it is.
  virtual std::string verbinde(const std::string& relativerPfad) const = 0;
  /// Takes the path for a directory and makes it that of a file in there. The extension is as zerlege gives it.
  virtual void setDateiname(const std::string& basisname, const std::string& endung) = 0;
};

}  // namespace tamo::plugin2::iface
