/*
 * Pins how numbers from Windows become key codes, both for key presses (second argument false) and
 * for characters (true). The character side keeps state between calls: a lead byte makes the next
 * byte pass unchanged. The order of calls therefore matters, and the character tests start from a
 * fixture that resets this state. A result of 0xFFFF means that the number gives no code.
 */
#include <windows.h>

#include <cstdint>

#include "Ov_Test_Support.h"
#include "platform_windows/Ov_Virtual_Key_Map.h"

namespace {

// Character tests start outside a double-byte character: a printable byte clears the
// lead-byte flag that an earlier test may have left set.
struct CharacterMap : ::testing::Test {
    void SetUp() override { Ov_Map_Key('a', true); }
};

struct Mapped {
    int value;
    std::uint16_t code;
};

TEST(KeyDownMap, KeysWithoutCharactersGiveTheirCodes)
{
    const Mapped cases[] = {
        {VK_F1, 267},     {VK_F5, 271},       {VK_F20, 286},      {VK_END, 330},   {VK_HOME, 331},
        {VK_LEFT, 315},   {VK_UP, 316},       {VK_DOWN, 317},     {VK_RIGHT, 318}, {VK_PRIOR, 319},
        {VK_NEXT, 320},   {VK_DELETE, 127},   {VK_INSERT, 336},   {VK_PAUSE, 332}, {VK_NUMLOCK, 313},
        {VK_HELP, 323},   {VK_SHIFT, 0xFFFF}, {VK_F21, 0xFFFF},   {VK_CAPITAL, 0xFFFF},
        {'A', 'A'},       {'7', '7'},
    };
    for (const Mapped& c : cases)
        EXPECT_EQ(Ov_Map_Key(c.value, false), c.code) << c.value;
}

TEST(KeyDownMap, KeysWithPrintableNumbersButNoCharacterGiveNoCode)
{
    // Keypad decimal is 0x6E ('n'): it must not type an "n" before the "." of its character message.
    for (int key : {VK_SNAPSHOT, VK_SEPARATOR, VK_DECIMAL}) {
        EXPECT_TRUE(Ov_Is_Key_Down_Key(key)) << key;
        EXPECT_EQ(Ov_Map_Key(key, false), 0xFFFF) << key;
    }
}

TEST(KeyDownMap, OnlyKeysThatMakeNoCharacterAreHandledAtKeyDown)
{
    // The two lists meet at the borders of ranges: 0x21 is handled but 0x20 is not, 0x2F but not
    // 0x30, 0x87 but not 0x88.
    for (int key : {0x01, 0x04, 0x0C, 0x10, 0x14, 0x21, 0x29, 0x2B, 0x2F, 0x6C, 0x6E, 0x70, 0x87, 0x90, 0x91})
        EXPECT_TRUE(Ov_Is_Key_Down_Key(key)) << key;
    for (int key : {0x05, 0x08, 0x09, 0x0D, 0x15, 0x1B, 0x20, 0x2A, 0x30, 0x41, 0x6D, 0x6F, 0x88, 0x92})
        EXPECT_FALSE(Ov_Is_Key_Down_Key(key)) << key;
}

TEST_F(CharacterMap, ControlCharactersKeepTheirCodesOrBecomeNamedKeys)
{
    const Mapped cases[] = {
        {8, 8},    {9, 9},      {13, 13},     {27, 27},     {3, 333}, {12, 334}, {19, 332},
        {1, 0xFFFF}, {0, 0xFFFF}, {0x1F, 0xFFFF}, {' ', ' '}, {'~', '~'}, {0xB1, 0xB1}, {0xA0, 0xA0}, {0xDF, 0xDF},
        {127, 127}, {0x80, 0xFFFF}, {0xFD, 0xFFFF}, {0xFF, 0xFFFF},
    };
    // The rows share the lead-byte state, so none of them may be a lead byte: 0x81 before the row
    // for 0xFD would let 0xFD through instead of giving 0xFFFF.
    for (const Mapped& c : cases)
        EXPECT_EQ(Ov_Map_Key(c.value, true), c.code) << c.value;
}

TEST_F(CharacterMap, ALeadBytePassesTheNextByteWhateverItIs)
{
    // The leads are the ends of the ranges 0x81 to 0x9F and 0xE0 to 0xFC. Among the trail bytes,
    // 0x00, 0x80 and 0xFD would give 0xFFFF on their own.
    for (int lead : {0x81, 0x9F, 0xE0, 0xFC}) {
        for (int trail : {0x00, 0x01, 0x40, 0x7F, 0x80, 0x9F, 0xFD}) {
            EXPECT_EQ(Ov_Map_Key(lead, true), lead);
            EXPECT_EQ(Ov_Map_Key(trail, true), trail) << lead << " " << trail;
        }
    }
    // After the pair the flag is gone again.
    EXPECT_EQ(Ov_Map_Key(1, true), 0xFFFF);
}

TEST_F(CharacterMap, ATrailByteInTheLeadRangeStartsNoNewCharacter)
{
    EXPECT_EQ(Ov_Map_Key(0x88, true), 0x88);
    EXPECT_EQ(Ov_Map_Key(0x88, true), 0x88);  // the trail byte
    // Had the second 0x88 set the flag again, this 1 would pass as a trail byte and come back as
    // 1.
    EXPECT_EQ(Ov_Map_Key(1, true), 0xFFFF);
}

}  // namespace
