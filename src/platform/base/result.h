#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace veyloran {

/// Something went wrong; the message is for the log or the terminal and names the cause.
struct Error {
  std::string message;
};

/// A rule said no and changed nothing; the tip is for the player. An empty tip refuses silently.
struct Refusal {
  std::string tip;
};

/// A value, or why there is none. Use it through `Result` and `Outcome`.
template <typename T, typename Failure>
class [[nodiscard]] Expected {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  /// Success without a value: `return {};`.
  Expected() requires std::is_void_v<T> : state_(Value{}) {}
  template <typename From = Value>
  requires(std::is_convertible_v<From, Value> && !std::is_same_v<std::remove_cvref_t<From>, Expected>)
      Expected(From&& value)
      : state_(std::in_place_index<0>, std::forward<From>(value)) {}
  Expected(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  explicit operator bool() const { return state_.index() == 0; }
  Value& operator*() & { return std::get<0>(state_); }
  const Value& operator*() const& { return std::get<0>(state_); }
  Value operator*() && { return std::get<0>(std::move(state_)); }
  Value* operator->() { return &std::get<0>(state_); }
  const Value* operator->() const { return &std::get<0>(state_); }

  /// To hand on: `if (!read) return read.failure();`.
  const Failure& failure() const { return std::get<1>(state_); }
  const std::string& error() const requires std::is_same_v<Failure, Error> { return failure().message; }
  const std::string& refusal() const requires std::is_same_v<Failure, Refusal> { return failure().tip; }

 private:
  std::variant<Value, Failure> state_;
};

/// What a parser or a file operation gives.
template <typename T = void>
using Result = Expected<T, Error>;

/// What a player's action gives: what happened, or the refusal.
template <typename T = void>
using Outcome = Expected<T, Refusal>;

}  // namespace veyloran
