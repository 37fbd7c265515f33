#pragma once

#include <string>

namespace tamo::plugin2::iface {

/// The file, if any, at a path.
class IFileSystemObject {
 public:
  /// Answers of getArt.
  enum Art : int {
    Fehlt = 0,
    Datei = 1,  // an existing regular file
    Anderes = 2,
  };

  /// Questions to isAccessible.
  enum Zugriff : int {
    Vorhanden = 0,
    Schreibbar = 2,
  };

  virtual ~IFileSystemObject() = default;

  virtual void setPath(const std::string& pfad) = 0;
  virtual std::string getPath() const = 0;
  virtual int getArt() const = 0;
  /// Creates an empty file; false when that fails.
  virtual bool erzeuge() = 0;
  /// Removes the file; false when that fails. No options are defined: pass 0.
  virtual bool entferne(int optionen) = 0;
  /// Replaces the text by the file's bytes; false when they cannot be read.
  virtual bool readContent(std::string& inhalt) const = 0;
  virtual bool isAccessible(int zugriff) const = 0;
};

}  // namespace tamo::plugin2::iface
