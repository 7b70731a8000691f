#pragma once

// The reading and writing steps that every loader and saver of the document text shares.
// Documents are outside input: every read here is bounded, never trusts a length or count
// beyond what the stream really holds, and reports failure by leaving the stream failed
// (failbit) rather than by a value that could also be real data.
//
// Line ends are written as "\n"; a "\r\n" (a document written on Windows) is read as one
// line end wherever the text has one.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// The stream's own steps, taken from its buffer directly: loading a document takes
// several for every item, and the stream's own ones look the locale up at each call.
// White space is the classic locale's, numbers are decimal, and the stream's state
// afterwards is the one the stream's step leaves.
//
// As `stream >> std::ws`: skips white space; the end of the stream sets eofbit only.
void Ov_Skip_Document_White(std::istream& stream);
// As `stream.get()`: the next character, or EOF with eofbit and failbit set.
int Ov_Read_Document_Character(std::istream& stream);
// As `stream >> number`: skips white space, then reads an optional sign and decimal
// digits; no digits or a number outside 32 bits fail the stream.
bool Ov_Read_Document_Int(std::istream& stream, std::int32_t& number);

// Skips white space and reads one word (no blanks, tabs or line ends) into the buffer,
// terminated; the white space after the word stays unread. False, with the stream failed,
// at the end of the stream, for a word longer than capacity - 1 characters and for a word
// holding a zero byte (which would make it read as the shorter word before the zero).
bool Ov_Read_Document_Word(std::istream& stream, char* buffer, std::size_t capacity);

// Consumes the line end that closes a datum: "\n", or "\r\n" as one, or else (as loaders
// always did) whatever single character stands there; nothing at the end of the stream, so
// a document whose last line end is missing still loads. True when the line end was "\r\n".
bool Ov_Skip_Line_End(std::istream& stream);

// The line ends of a document: "\n" as the savers write them, "\r\n" as a Windows text file
// holds them, "\n\r" as some foreign tools write them.
enum class Ov_Line_End { Plain, Windows, Reversed };

// Consumes one line end of any of the three kinds and tells which it was; anything else is
// consumed as one character, as by Ov_Skip_Line_End. Only for the line end after a type
// name, which no datum follows directly: after a datum, a "\n" and a text that begins with
// "\r" would read as a reversed line end.
Ov_Line_End Ov_Skip_Any_Line_End(std::istream& stream);

// Fails the stream and writes why the document is refused to the error stream:
// "** Document refused: " and the reason. For refusals that the text alone does not
// explain (a value that a slot cannot hold, a prototype that is not the program's).
void Ov_Refuse_Document(std::istream& stream, const std::string& reason);

// Reads a count written by a saver: a decimal number from 0 to 2^31 - 1 (white space
// skipped). False, with the stream failed, for anything else.
bool Ov_Read_Document_Count(std::istream& stream, std::int32_t& count);

// Reads a number written by the float or double saver: one word in decimal, general or
// exponent notation ("1e+10" and "1e+010" alike), "inf" or "nan". False, with the stream
// failed, when the word is not wholly a number.
bool Ov_Read_Document_Number(std::istream& stream, float& number);
bool Ov_Read_Document_Number(std::istream& stream, double& number);

// Writes a float in general notation with at most 6 significant digits, whatever the
// stream's own format.
void Ov_Write_Document_Float(std::ostream& stream, float number);
// Writes a double in general notation with the stream's precision, at most 15 digits.
void Ov_Write_Document_Double(std::ostream& stream, double number);
