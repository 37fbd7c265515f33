#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tamo::util::xml {

struct ResultEntry;
struct ResultStore;

/// Namespace URIs by prefix; the default namespace has the empty prefix.
using NamespaceMap = std::map<std::string, std::string>;

/// The matches of the children of one query node. It points into the document, which must stay alive and unchanged.
/// Copies and nested results share their storage and cost next to nothing.
///
/// An entry is addressed by the index that QueryNode::addChild returned or, more slowly, by the node's path as it was
/// written there. An unknown index or path answers like an entry without matches.
class ReadResult {
 public:
  enum ErrorCode : std::int32_t {
    NoError = 0,
    WrongEncoding = 1,
    ParserFailure = 2,
    NotWellFormed = 3,  ///< also a DTD or a limit exceeded; the matches up to that place are there
    HandlerFailure = 4,
    NoResults = 5,
  };

  ReadResult() = default;
  ReadResult(ErrorCode errorCode, std::string errorText);

  /// The top-level entries of a finished parse.
  explicit ReadResult(std::shared_ptr<const ResultStore> store, ErrorCode errorCode = NoError,
                      std::string errorText = {});

  bool hasError() const { return errorCode_ != NoError; }
  int getErrorCode() const { return errorCode_; }
  const std::string& getErrorText() const { return errorText_; }

  /// Whether the XML declaration names an encoding.
  bool isEncodingDeclared() const;

  /// Only a node that has matched has a path; indexOf gives -1 and getPath the empty text for the others.
  int indexOf(std::string_view path) const;
  std::string getPath(int index) const;

  bool hasResult(int index) const { return getCount(index) > 0; }
  bool hasResult(std::string_view path) const { return hasResult(indexOf(path)); }
  int getCount(int index) const;
  int getCount(std::string_view path) const { return getCount(indexOf(path)); }

  /// The bytes between an element's tags or an attribute's quotes, as written. False when there is no match.
  bool getFirstRange(int index, const char*& start, std::size_t& length) const;
  bool getFirstRange(std::string_view path, const char*& start, std::size_t& length) const {
    return getFirstRange(indexOf(path), start, length);
  }
  std::vector<std::string_view> getRanges(int index) const;
  std::vector<std::string_view> getRanges(std::string_view path) const { return getRanges(indexOf(path)); }

  /// The whole element of match k (from 0), tags included; empty for an attribute. Takes k steps to get there.
  bool getRange(int index, int k, const char*& start, std::size_t& length) const;

  /// The declarations in scope at each match.
  std::vector<std::shared_ptr<const NamespaceMap>> getNamespaces(int index) const;
  std::vector<std::shared_ptr<const NamespaceMap>> getNamespaces(std::string_view path) const {
    return getNamespaces(indexOf(path));
  }

  /// The text of the first match up to its first child element, with references resolved and not trimmed. Throws
  /// std::runtime_error when the bytes cannot be parsed. Not for two threads at once.
  std::string getValue(int index) const;
  std::string getValue(std::string_view path) const { return getValue(indexOf(path)); }
  std::vector<std::string> getValues(int index) const;
  std::vector<std::string> getValues(std::string_view path) const { return getValues(indexOf(path)); }

  /// The children's entries within the first match; the error NoResults when there are none.
  ReadResult getResult(int index) const;
  ReadResult getResult(std::string_view path) const { return getResult(indexOf(path)); }

  /// The children's entries, once for each match.
  std::vector<ReadResult> getResults(int index) const;

 private:
  const ResultEntry* findEntry(int index) const;
  ReadResult nested(const ResultEntry& parent, std::uint32_t firstEntry) const;

  std::shared_ptr<const ResultStore> store_;
  std::uint32_t firstEntry_ = 0;
  int entryCount_ = 0;
  ErrorCode errorCode_ = NoError;
  std::string errorText_;
};

}  // namespace tamo::util::xml
