/*
 * Holds one path and joins it, extends it or takes it apart as text, without touching the file
 * system.
 */
#pragma once

#include <filesystem>
#include <string>

#include "host/api/IDateipfad.h"
#include "host/services/Namespaces.h"

namespace tamo::host {

/// An extension includes its dot.
class Dateipfad : public iface::IDateipfad {
 public:
  void setPfad(const std::string& pfad) override { pfad_ = pfad; }
  std::string getPfad() const override { return pfad_; }
  bool istAbsolut() const override { return pfad_.is_absolute(); }
  // An absolute argument replaces the whole path instead of being appended.
  std::string verbinde(const std::string& relativerPfad) const override { return pfad_ / relativerPfad; }
  // Appends to the path, so a second call goes one level deeper.
  void setDateiname(const std::string& basisname, const std::string& endung) override { pfad_ /= basisname + endung; }

  bool zerlege(std::string& verzeichnis, std::string& basisname, std::string& endung) const override {
    if (!pfad_.has_filename() || pfad_.filename() == "." || pfad_.filename() == "..") return false;
    verzeichnis = pfad_.parent_path();
    // "a/b.tar.gz" gives "a", "b.tar" and ".gz", while ".ini" is all basisname and has no ending.
    basisname = pfad_.stem();
    endung = pfad_.extension();
    return true;
  }

 private:
  std::filesystem::path pfad_;
};

}  // namespace tamo::host
