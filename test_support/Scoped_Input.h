#pragma once

// The standard input read from a text for the life of the guard, for tests of what the
// program asks on the console (the inspector's F3, its fatal-error question).

#include <iostream>
#include <sstream>
#include <string>

namespace ov_test {

class Scoped_Input {
public:
    explicit Scoped_Input(const std::string& text) : buffer(text), saved(std::cin.rdbuf(&buffer)) {}
    ~Scoped_Input()
    {
        std::cin.rdbuf(saved);
        std::cin.clear();
    }
    Scoped_Input(const Scoped_Input&) = delete;
    Scoped_Input& operator=(const Scoped_Input&) = delete;

private:
    std::stringbuf buffer;
    std::streambuf* saved;
};

}  // namespace ov_test
