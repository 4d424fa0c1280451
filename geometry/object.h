#pragma once

#include <cstdint>
#include <typeinfo>

#include "geometry/handle.h"

namespace ZORV {

/// What an `Object` points to. The base itself holds nothing: its type is `void`, its address null.
class Ref_counted_virtual {
 public:
  Ref_counted_virtual() = default;
  Ref_counted_virtual(const Ref_counted_virtual&) = delete;
  Ref_counted_virtual& operator=(const Ref_counted_virtual&) = delete;

  virtual const std::type_info& held_type() const { return typeid(void); }
  virtual const void* held_address() const { return nullptr; }
  virtual ~Ref_counted_virtual() = default;

 private:
  friend class Handle<Ref_counted_virtual>;

  std::uint32_t ref_count = 1;
};

template <class T>
class Wrapper final : public Ref_counted_virtual {
 public:
  explicit Wrapper(const T& held) : value(held) {}

  const std::type_info& held_type() const override { return typeid(T); }
  const void* held_address() const override { return &value; }
  T held_value() const { return value; }

 private:
  T value;
};

/// Holds one value of any type, or nothing. Copies share the value.
/// `wrap_object` makes one and `object_to` reads it back.
class Object : public Handle<Ref_counted_virtual> {
 public:
  /// What an object holds when it holds nothing.
  struct empty {};

  Object() : Object(new Wrapper<empty>({})) {}

  const Ref_counted_virtual& target() const { return *rep; }

  /// The held value if its type is exactly `T`, else null. It lives while any copy of this does.
  template <class T>
  const T* get_if() const {
    try {
      const auto* wrapper = dynamic_cast<const Wrapper<T>*>(rep);
      return wrapper ? static_cast<const T*>(wrapper->held_address()) : nullptr;
    } catch (...) {  // Some compilers throw here when type information was switched off.
      abort_without_rtti();
    }
  }

 private:
  template <class T>
  friend Object wrap_object(const T& value);

  explicit Object(Ref_counted_virtual* fresh) : Handle(fresh) {}

  [[noreturn]] static void abort_without_rtti();
};

template <class T>
Object wrap_object(const T& value) {
  return Object(new Wrapper<T>(value));
}

/// Assigns the held value to `out` if it is a `T`. Otherwise returns false and leaves `out` alone.
template <class T>
bool object_to(T& out, const Object& object) {
  const T* held = object.get_if<T>();
  if (held) out = *held;
  return held != nullptr;
}

}  // namespace ZORV
