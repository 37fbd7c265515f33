/*
 * Reads whole files or open streams into a string and turns a failure to read into a HostError
 * that gives the reason.
 */
#include "host/services/Files.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "host/services/HostError.h"

namespace tamo::host {
namespace {

[[noreturn]] void failToRead(const std::string& name) {
  // errno is read before the message is built, as an allocation could change it.
  const std::string reason = std::strerror(errno);
  throw HostError("cannot read " + name + ": " + reason);
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string readFile(const std::string& path) {
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rbe"));
  if (!file) failToRead(path);
  return readAll(file.get(), path);
}

std::string readAll(std::FILE* stream, const std::string& name) {
  std::string bytes;
  struct stat status {};
  // The size only saves reallocations; a pipe has none to offer, so the loop reads to the end
  // whatever fstat says.
  if (fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
  char chunk[65536];
  while (std::feof(stream) == 0) {
    const std::size_t length = std::fread(chunk, 1, sizeof chunk, stream);
    if (std::ferror(stream) != 0) failToRead(name);
    bytes.append(chunk, length);
  }
  return bytes;
}

}  // namespace tamo::host
