#pragma once

#include <ostream>
#include <typeinfo>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace tamo::print2 {

/// The base of everything that engine and plugin share while printing. It carries the count of BaseIntrusivePtr.
class BaseObject : public boost::intrusive_ref_counter<BaseObject, boost::thread_unsafe_counter> {
 public:
  virtual ~BaseObject() = default;

  /// Describes the object for a log.
  virtual void dump(std::ostream& ziel) const { ziel << typeid(*this).name(); }
};

/// Shared ownership of a BaseObject made with `new`; the last pointer deletes it. In this interface a plain pointer
/// is borrowed for the call unless a comment says otherwise.
template <typename T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

}  // namespace tamo::print2
