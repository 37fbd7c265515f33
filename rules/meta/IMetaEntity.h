#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

namespace queltorules_30_0 {

using MetaSchluesselMenge = std::set<std::string>;

/// The parameters of a keyed question. Texts travel as std::string, and pointers with exactly the type that is named.
using MetaParameter = std::vector<boost::any>;

/// An object of the meta model, which answers questions by key.
class IMetaEntity {
 public:
  virtual ~IMetaEntity() = default;

  virtual const MetaSchluesselMenge& getSchluessel() const = 0;
  virtual const std::string& getName() const = 0;
  /// Empty for a key without a value; SchluesselNichtDefiniertException for one that this kind of object does not know.
  virtual const boost::any& getWert(const std::string& key) const = 0;
};

/// The value under a key; boost::bad_any_cast when there is none or it has another type.
template <typename T>
const T& metaWert(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const T&>(entity.getWert(key));
}

/// Like metaWert, with `ersatz` for a key that has no value.
template <typename T>
T metaWertOder(const IMetaEntity& entity, const std::string& key, const T& ersatz) {
  const boost::any& wert = entity.getWert(key);
  return wert.empty() ? ersatz : boost::any_cast<T>(wert);
}

}  // namespace queltorules_30_0
