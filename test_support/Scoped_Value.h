#pragma once

// A scoped guard for a global that a test changes (a hook, a flag, a table entry): it puts
// the value back when the test ends, however it ends, so that one test program can run all
// its tests in one process, in any order and more than once.

#include <type_traits>
#include <utility>

namespace ov_test {

template <typename T>
class Scoped_Value {
public:
    // Keeps the variable's value, to put it back at the end of the scope.
    explicit Scoped_Value(T& target) : variable(target), saved(target) {}
    // Keeps the variable's value and gives it `value` for the scope.
    Scoped_Value(T& target, std::type_identity_t<T> value) : Scoped_Value(target) { variable = std::move(value); }
    ~Scoped_Value() { variable = std::move(saved); }

    Scoped_Value(const Scoped_Value&) = delete;
    Scoped_Value& operator=(const Scoped_Value&) = delete;

private:
    T& variable;
    T saved;
};

}  // namespace ov_test
