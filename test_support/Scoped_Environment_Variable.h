#pragma once

// Sets or unsets an environment variable for the scope of a test, and gives it back its
// earlier value (or its absence) when the test ends, however it ends.

#include <cstdlib>
#include <optional>
#include <string>

namespace ov_test {

class Scoped_Environment_Variable {
public:
    // Gives the variable `value` for the scope; a null value unsets it.
    Scoped_Environment_Variable(const char* variable, const char* value) : name(variable)
    {
        if (const char* old = std::getenv(variable))
            saved = old;
        Set(value);
    }
    ~Scoped_Environment_Variable() { Set(saved ? saved->c_str() : nullptr); }
    Scoped_Environment_Variable(const Scoped_Environment_Variable&) = delete;
    Scoped_Environment_Variable& operator=(const Scoped_Environment_Variable&) = delete;

private:
    void Set(const char* value)
    {
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

    std::string name;
    std::optional<std::string> saved;
};

}  // namespace ov_test
