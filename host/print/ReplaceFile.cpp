/*
 * Replaces a file in one step by filling a temporary neighbour and renaming it. TemporaryFile owns
 * both descriptor and name, and its destructor clears away whatever was not renamed. System errors
 * travel as exceptions to replaceFile, which turns them into a PrintError.
 */
#include "host/print/ReplaceFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/print/PrintError.h"
#include "host/services/Utf8.h"

namespace tamo::print2 {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failWithErrno() { throw std::system_error(errno, std::generic_category()); }

/// A new file that is removed again unless it gets its final name. Throws std::system_error.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& directory, mode_t mode) {
    constexpr int kAttempts = 100;
    for (int attempt = 1; descriptor_ < 0; ++attempt) {
      path_ = directory / (".tamo-" + std::to_string(getpid()) + '-' + std::to_string(attempt) + ".tmp");
      // O_EXCL refuses a name that exists, and the next number is tried, up to 100. If the
      // constructor throws, no destructor runs, so another's file is not removed.
      descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (descriptor_ < 0 && (errno != EEXIST || attempt == kAttempts)) failWithErrno();
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!path_.empty()) unlink(path_.c_str());
  }

  /// Not every file system has permissions, so a failure is none of the printout.
  void setMode(mode_t mode) const { fchmod(descriptor_, mode); }

  void write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      // An interrupted write is repeated, and a partial one goes on with the rest.
      if (written < 0 && errno != EINTR) failWithErrno();
      if (written > 0) bytes.remove_prefix(written);
    }
  }

  void renameTo(const fs::path& target) {
    // Closing can report a late write error, so it comes before the rename. The -1 keeps the
    // destructor from closing again.
    if (close(std::exchange(descriptor_, -1)) != 0) failWithErrno();
    fs::rename(path_, target);
    path_.clear();
  }

 private:
  fs::path path_;
  int descriptor_ = -1;
};

[[noreturn]] void failToWrite(const std::string& path, const std::string& reason) {
  throw PrintError("cannot write " + host::fromUtf8(path).value_or(path) + ": " + reason,
                   plugin2::iface::PdfFileNotWritable);
}

}  // namespace

void replaceFile(const std::string& path, std::string_view bytes) {
  struct stat older {};
  const bool exists = stat(path.c_str(), &older) == 0;
  // Renaming would put the PDF in the place of a device or a pipe.
  if (exists && !S_ISREG(older.st_mode)) failToWrite(path, "it is no regular file");
  try {
    // Resolves links, so that the rename replaces the file itself and not the link to it.
    const fs::path target = exists ? fs::canonical(path) : fs::path(path);
    const mode_t mode = exists ? older.st_mode & ACCESSPERMS : DEFFILEMODE;
    TemporaryFile file(target.parent_path(), mode);
    // The umask may have taken bits away in open, so an older file's mode is set once more.
    if (exists) file.setMode(mode);
    file.write(bytes);
    file.renameTo(target);
  } catch (const std::system_error& failure) {
    failToWrite(path, failure.code().message());
  }
}

}  // namespace tamo::print2
