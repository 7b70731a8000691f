#pragma once

// Wrapper types made only for the tests: a box holding one value (with a content
// comparison), and a token with none. They show the handle family on types other than
// strings, declared the way the toolkit's and the program's own wrapper types are.

#include <ostream>
#include <utility>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

class Test_Box_Data : public Ov_Wrapper_Data<Test_Box_Data> {
public:
    static constexpr const char* Type_Name = "Test_Box";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    explicit Test_Box_Data(Ov_Value content) : content(std::move(content)) {}

    void Print(std::ostream& stream) const override { stream << "BOX[" << content << "]"; }
    bool Contents_Equal(const Test_Box_Data& other) const { return content == other.content; }

    Ov_Value content;
};

class Test_Box : public Ov_Handle<Test_Box, Test_Box_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;
};

class Test_Token_Data : public Ov_Wrapper_Data<Test_Token_Data> {
public:
    static constexpr const char* Type_Name = "Test_Token";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;
};

// A method wrapper type's tag variable for the tests.
inline Ov_ID_Tag Test_Method_Tag = 0x3ABC;
