// The problem code: one problem and the rules of its set as one line of URL-safe text,
// for pasting into a chat or a web page. docs/problem-code.md describes it byte by byte.
//
// A code holds exactly what the problem file holds of one problem (its 128-byte record
// less the six reserved bytes) and the three rule bytes, so every value a file can hold
// comes back unchanged, also values that name no choice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model.h"

namespace zeka {

// Every code starts with this mark: the letter and the version digit.
inline constexpr char kProblemCodeLetter = 'Z';
inline constexpr char kProblemCodeVersion = '1';

// The code of `problem` with the rules `rules`. Members outside their byte or nibble are
// clamped into it, as the problem file's writer does.
std::string EncodeProblemCode(const Problem& problem, const RuleSet& rules);

enum class ProblemCodeError {
    None,
    Empty,         // nothing but blanks
    NotACode,      // does not start with the letter of a code
    WrongVersion,  // a version this program does not read (Character holds its mark)
    BadCharacter,  // a character outside the alphabet (at Position, counted from 1)
    Cut,           // too short to be a code, or cut inside a character group
    Damaged,       // the checksum does not match: a character changed or the end lost
    BadContent,    // checksum right, but the bytes do not describe a problem
};

struct ProblemCodeResult {
    ProblemCodeError Error = ProblemCodeError::None;
    std::size_t Position = 0;  // BadCharacter: place of the character, from 1
    std::string Character;     // BadCharacter: the character; WrongVersion: the mark
    bool Ok() const { return Error == ProblemCodeError::None; }
};

// Reads a code into `problem` and `rules`; both change only when the code is good. Blanks
// and line breaks anywhere in the text are skipped. Rows 0, 1 and 15 of the field keep
// what they held, as with a file.
ProblemCodeResult DecodeProblemCode(std::string_view code, Problem& problem, RuleSet& rules);

// What is wrong with a refused code, as one Japanese sentence for a message box.
std::string ProblemCodeErrorText(const ProblemCodeResult& result);

// CRC-32 (the polynomial 0x04C11DB7, reflected, initial value and final XOR 0xFFFFFFFF,
// as in PNG and zip) of `bytes`.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace zeka
