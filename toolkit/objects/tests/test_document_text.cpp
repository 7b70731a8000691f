// The document text's own reading steps do what the stream's steps they stand for do: the
// same answer, the same stream state and the same text left unread, on a table of texts
// that a document or a damaged one may hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <istream>
#include <sstream>
#include <string>

#include "objects/Ov_Document_Text.h"

namespace {

const char* const Texts[] = {
    "", " ", "\n\r\t ", "7", "42\n", "  -17 x", "+5", "-", "+", "- 5", "-0", "x12", "00012abc",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999 ", "12345678901",
    "\v\f3", "0x10", "R3\n", " \n D12\nOv_INT\n",
};

// What is left in the stream, and its state, after a step.
std::string After(std::istream& stream)
{
    std::string state = std::to_string(stream.rdstate()) + "|";
    stream.clear();
    std::string rest((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return state + rest;
}

TEST(DocumentText, ReadingStepsDoWhatTheStreamsOwnStepsDo)
{
    for (const char* text : Texts) {
        for (bool failed_before : {false, true}) {
            auto start = [&](std::istringstream& stream) {
                if (failed_before)
                    stream.setstate(std::ios::failbit);
            };
            std::istringstream ours(text), theirs(text);
            start(ours);
            start(theirs);
            std::int32_t our_number = -1, their_number = -1;
            bool our_answer = Ov_Read_Document_Int(ours, our_number);
            bool their_answer = static_cast<bool>(theirs >> their_number);
            EXPECT_EQ(our_answer, their_answer) << "int of '" << text << "'";
            if (our_answer && their_answer) {
                EXPECT_EQ(our_number, their_number) << "int of '" << text << "'";
            }
            EXPECT_EQ(After(ours), After(theirs)) << "int of '" << text << "'";

            std::istringstream ours_white(text), theirs_white(text);
            start(ours_white);
            start(theirs_white);
            Ov_Skip_Document_White(ours_white);
            theirs_white >> std::ws;
            EXPECT_EQ(After(ours_white), After(theirs_white)) << "white space of '" << text << "'";

            std::istringstream ours_character(text), theirs_character(text);
            start(ours_character);
            start(theirs_character);
            EXPECT_EQ(Ov_Read_Document_Character(ours_character), theirs_character.get()) << "'" << text << "'";
            EXPECT_EQ(After(ours_character), After(theirs_character)) << "character of '" << text << "'";
        }
    }
}

}  // namespace
