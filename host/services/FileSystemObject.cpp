/*
 * Passes questions and changes for one path on to system calls and reports a failed call as false
 * or Fehlt.
 */
#include "host/services/FileSystemObject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/services/Files.h"
#include "host/services/HostError.h"

namespace tamo::host {

int FileSystemObject::getArt() const {
  struct stat status {};
  // stat follows links, so a link to a regular file is a Datei and a dangling one is Fehlt.
  if (stat(pfad_.c_str(), &status) != 0) return Fehlt;
  return S_ISREG(status.st_mode) ? Datei : Anderes;
}

bool FileSystemObject::erzeuge() {
  // O_EXCL makes the test and the creation one step.
  const int file = open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return file >= 0 && close(file) == 0;
}

bool FileSystemObject::entferne(int /*optionen*/) { return unlink(pfad_.c_str()) == 0; }

bool FileSystemObject::readContent(std::string& inhalt) const {
  try {
    inhalt = readFile(pfad_);
    return true;
  } catch (const HostError&) {
    return false;
  }
}

bool FileSystemObject::isAccessible(int zugriff) const {
  // A value other than Schreibbar only asks whether the path exists.
  return access(pfad_.c_str(), zugriff == Schreibbar ? W_OK : F_OK) == 0;
}

}  // namespace tamo::host
