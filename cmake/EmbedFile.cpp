// The build tool behind tamo_embed in Embed.cmake.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::string content(fs::file_size(path), '\0');
  // Reading fewer bytes than the file's size sets the stream's fail state, so a short read throws
  // as well. An empty file passes.
  if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(content.size()))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return content;
}

std::string deflated(const std::string& content) {
  // compressBound gives the worst case. compress then overwrites size with the true length, to
  // which the buffer is cut.
  uLongf size = compressBound(content.size());
  std::string stream(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
               content.size()) != Z_OK) {
    throw std::runtime_error("cannot compress");
  }
  stream.resize(size);
  return stream;
}

void embed(const fs::path& input, const fs::path& output, const std::string& qualifiedName, const char* marker) {
  const std::string content = readFile(input);
  std::string block = deflated(content);
  // Must be taken before the marker is added, because the generated record states the stream's
  // length apart from the block's.
  const std::size_t compressedSize = block.size();
  // With marker M, an input a.txt of 1000 bytes and a stream of 300, the text is
  // "@(#)M|300|1000|a.txt" and a closing zero byte.
  if (marker) {
    block += std::string("@(#)") + marker + '|' + std::to_string(compressedSize) + '|' +
             std::to_string(content.size()) + '|' + input.filename().string() + '\0';
  }

  // The last "::" parts namespace from name: a::b::kFile gives a::b and kFile. The name must
  // contain one.
  const std::size_t split = qualifiedName.rfind("::");
  std::ofstream source(output);
  source << "// Generated from " << input.filename().string() << ".\n"
         << "#include \"comp/tamooxa2/EmbeddedFile.h\"\n"
         << "namespace " << qualifiedName.substr(0, split) << " {\n"
         << "constexpr unsigned char kBlock[] = {";
  for (std::size_t i = 0; i < block.size(); ++i) {
    // Going through unsigned char keeps bytes from 128 up from turning negative, and unsigned
    // makes the stream print numbers instead of characters.
    source << (i % 24 == 0 ? "\n" : "") << unsigned{static_cast<unsigned char>(block[i])} << ',';
  }
  // A const object at namespace scope is private to its source file unless it is declared extern.
  source << "};\n"
         << "extern const tamo::oxa2::EmbeddedFile " << qualifiedName.substr(split + 2) << " = {kBlock, sizeof kBlock, "
         << compressedSize << ", " << content.size() << "};\n"
         << "}\n";
  if (!source.flush()) throw std::runtime_error("cannot write " + output.string());
}

}  // namespace

// Every failure, wrong arguments included, becomes a message and status 1, by which a build can
// notice it.
int main(int argc, char** argv) {
  try {
    if (argc < 4 || argc > 5) throw std::runtime_error("arguments: INPUT OUTPUT NAMESPACE::NAME [MARKER]");
    embed(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tamo_embed: " << error.what() << '\n';
    return 1;
  }
}
