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

// Skips white space and reads one word (no blanks, tabs or line ends) into the buffer,
// terminated; the white space after the word stays unread. False, with the stream failed,
// at the end of the stream and for a word longer than capacity - 1 characters.
bool Ov_Read_Document_Word(std::istream& stream, char* buffer, std::size_t capacity);

// Consumes the line end that closes a datum: "\n", or "\r\n" as one, or else (as loaders
// always did) whatever single character stands there; nothing at the end of the stream, so
// a document whose last line end is missing still loads. True when the line end was "\r\n".
bool Ov_Skip_Line_End(std::istream& stream);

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
