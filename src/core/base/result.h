#pragma once
// The outcome of every fallible operation of the host: a value, or an error as text. Errors
// are values: nothing throws across the platform's C callbacks, and each caller decides at
// its edge whether an error is shown, returned to a page or ignored.
//
//   Result<Asset> found = lookup_asset(path);
//   if (!found) return fail("cannot serve " + path + ": " + found.error());
//   use(found.value());
//
// Result<> (that is, Result<void>) is success or an error, with no value.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace mimble {

// An error on its way into a Result of any type: `return fail("the dashboard is not open");`
struct Failure {
  std::string text;
};

inline Failure fail(std::string text) { return Failure{std::move(text)}; }

template <typename T = void>
class [[nodiscard]] Result {
public:
  static_assert(!std::is_same_v<std::remove_cv_t<T>, Failure>, "a Result cannot hold a Failure");

  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // Only when !ok().
  const std::string& error() const { return std::get<1>(state_).text; }

  // The error passed on to a caller whose result holds another type.
  Failure failure() const { return Failure{error()}; }

private:
  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.text)), ok_(false) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }

  // Only when !ok().
  const std::string& error() const { return error_; }
  Failure failure() const { return Failure{error_}; }

private:
  std::string error_;
  bool ok_ = true;
};

}  // namespace mimble
