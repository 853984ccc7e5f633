#pragma once
// The outcome of an operation that can fail: the value it made, or the error that
// stopped it, never both. An operation returns its value as is, or `Failure{error}`:
//
//     Result<std::string, FileError> read(...) { if (bad) return Failure{error}; return bytes; }
//     if (auto bytes = read(...)) use(bytes.value()); else report(bytes.error());
//
// `Result<void, E>` is the outcome of an operation that makes nothing: `return {};`
// for success. Asking a result for the side it does not hold throws.
// The header keeps to C++17: with clang the form filling is built as C++17 for
// qpdf's headers.

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tavro {

// An error on its way into a Result; it keeps an error from being taken for a value
// when both are of the same type.
template <class E>
struct Failure {
    E error;
};
template <class E>
Failure(E) -> Failure<E>;

template <class T, class E>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <class G, std::enable_if_t<std::is_constructible_v<E, G>, int> = 0>
    Result(Failure<G> failure) : state_(std::in_place_index<1>, std::move(failure.error))
    {
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T &value() & { return std::get<0>(state_); }
    const T &value() const & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    const E &error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

template <class E>
class Result<void, E> {
public:
    Result() = default;
    template <class G, std::enable_if_t<std::is_constructible_v<E, G>, int> = 0>
    Result(Failure<G> failure) : error_(std::move(failure.error))
    {
    }

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const E &error() const { return error_.value(); }

private:
    std::optional<E> error_;
};

} // namespace tavro
