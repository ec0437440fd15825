/*
 * Turns one problem and its three rule bytes into a short line of text and back. Encoding builds
 * the file's 128-byte record, Payload packs it tightly (a fixed head, a flag byte, trimmed next
 * pairs, an optional hint and optional walls, then each column as half-bytes), WithChecksum
 * appends a CRC-32 taken over a version byte and the payload, and Base64Url writes six bits per
 * character. Decoding walks the same path backwards: it splits the text into characters, checks
 * the mark, turns characters into bytes, recomputes the checksum and lets ParsePayload rebuild a
 * fresh record. The record and rule bytes are decoded into the caller's problem and rules only
 * once every step has passed.
 */
#include "core/problemcode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/problemfile.h"
#include "core/problemrecord.h"

namespace zeka {
namespace {

// A character's index is its six-bit value; the 64 characters are those of URL-safe base64, so a
// code needs no escaping in a link.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kMarkSize = 2;
// This byte goes into the CRC ahead of the payload but is never stored, so it costs no space in
// the code.
constexpr std::uint8_t kVersionByte = 1;  // the version as the checksum counts it
// The CRC follows the payload, high byte first.
constexpr std::size_t kChecksumBytes = 4;

using namespace record;

// Bits of the flag byte.
constexpr int kRandomBits = 0x1F;
// Bit 5 carries bit 0 of the third rule byte; bits 6 and 7 say whether a hint section and a wall
// section follow the next pairs.
constexpr int kQuickTurnBit = 0x20;
constexpr int kHintBit = 0x40;
constexpr int kWallsBit = 0x80;

// Offset of the byte that holds a stored cell: four bytes per row counted from kFirstEditableRow,
// two columns per byte. With kFieldOffset 28, row 3 column 5 is 28 + 4 + 2 = 34.
std::size_t FieldByte(int row, int column) {
    return kFieldOffset +
           static_cast<std::size_t>((row - kFirstEditableRow) * kBytesPerRow + column / 2);
}

// Even columns sit in the high half and odd ones in the low half, the same packing the file writer
// uses.
int FieldNibble(const ProblemRecord& record, int row, int column) {
    const std::uint8_t byte = record[FieldByte(row, column)];
    return column % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Only the addressed half changes; code must fit in four bits, or it spills into the other half.
void SetFieldNibble(ProblemRecord& record, int row, int column, int code) {
    std::uint8_t& byte = record[FieldByte(row, column)];
    byte = column % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | (code << 4))
                           : static_cast<std::uint8_t>((byte & 0xF0) | code);
}

// The wall a row has when nobody painted over it: outer beside row 2, inner below.
int StandardWall(int row) {
    return row < kFirstVisibleRow ? Cell::WallOuter : Cell::WallInner;
}

// True when both wall columns of every stored row hold the standard wall; Payload then leaves the
// wall bytes out and ParsePayload puts the standard walls back.
bool StandardWalls(const ProblemRecord& record) {
    for (int row = kFirstEditableRow; row < kFloorRow; ++row) {
        if (FieldNibble(record, row, kLeftWallColumn) != StandardWall(row) ||
            FieldNibble(record, row, kRightWallColumn) != StandardWall(row)) {
            return false;
        }
    }
    return true;
}

// Half-bytes one after the other, the high half of each byte first.
class NibbleWriter {
  public:
    // The writer appends to a string it does not own, so that string must outlive it.
    explicit NibbleWriter(std::string& out) : out_(out) {}
    // nibble must be 0..15: the second call ORs it into the low half, so a larger value would
    // spoil the high half.
    void Put(int nibble) {
        if (half_) {
            out_.back() = static_cast<char>(static_cast<std::uint8_t>(out_.back()) | nibble);
        } else {
            // A fresh byte starts with a zero low half; if no second half follows, it stays zero,
            // which is what ByteReader::AtCleanEnd demands.
            out_.push_back(static_cast<char>(nibble << 4));
        }
        half_ = !half_;
    }

  private:
    std::string& out_;
    bool half_ = false;
};

// Reads the payload as whole bytes first and then as half-bytes, the order in which Payload writes
// them.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    // Once a nibble read has stopped in the middle of a byte, whole-byte reads are refused, since
    // no byte field follows the columns.
    std::optional<std::uint8_t> Byte() {
        if (half_ || at_ >= bytes_.size())
            return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    // High half first; the position moves on only after the low half has been read.
    std::optional<int> Nibble() {
        if (at_ >= bytes_.size())
            return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(bytes_[at_]);
        if (half_) {
            ++at_;
            half_ = false;
            return byte & 0x0F;
        }
        half_ = true;
        return byte >> 4;
    }
    // At the end: nothing left but the low half of the last byte, which must be zero.
    bool AtCleanEnd() const {
        if (!half_)
            return at_ == bytes_.size();
        return at_ + 1 == bytes_.size() && (static_cast<std::uint8_t>(bytes_[at_]) & 0x0F) == 0;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool half_ = false;
};

// Fields are written in a fixed order that ParsePayload reads back in the same order, so changing
// one side means changing the other.
std::string Payload(const ProblemRecord& record, const RuleBytes& rules) {
    std::string out;
    // Reserved bytes 6..11 are not carried, and the random-colour byte travels inside the flag
    // byte instead.
    for (std::size_t offset : {kTypeOffset, kColOffset, kNumOffset, kBestOffset, kLimitOffset})
        out.push_back(static_cast<char>(record[offset]));
    out.push_back(static_cast<char>(rules[0]));
    out.push_back(static_cast<char>(rules[1]));

    // The hint up to its last byte that differs from byte 48 (the editor fills a hint up
    // with blanks), the rest as one byte; no hint at all when all 48 bytes are zero.
    const std::uint8_t hintFill = record[kHintOffset + kHintBytes - 1];
    std::size_t hintLength = kHintBytes;
    // The last byte is the fill itself, so hintLength never exceeds 47 and a fill byte always
    // follows a hint. A hint of two letters followed by 46 equal nonzero bytes costs four bytes:
    // the length, the two letters and the fill.
    while (hintLength > 0 && record[kHintOffset + hintLength - 1] == hintFill)
        --hintLength;
    const bool hint = hintLength > 0 || hintFill != 0;
    const bool walls = !StandardWalls(record);
    // Only the low five bits of the random-colour byte travel; bits 5..7 are lost, as decoding a
    // file ignores them too.
    int flags = record[kRandomOffset] & kRandomBits;
    // Only bit 0 of the third rule byte is kept.
    if ((rules[2] & 1) != 0)
        flags |= kQuickTurnBit;
    if (hint)
        flags |= kHintBit;
    if (walls)
        flags |= kWallsBit;
    out.push_back(static_cast<char>(flags));

    // The pairs up to the last one that differs from pair 16; the rest as one byte.
    const std::uint8_t fill = record[kNextOffset + kNextPairs - 1];
    std::size_t pairs = kNextPairs;
    // Trimmed like the hint: pair 16 is the fill, so pairs is at most 15 and the fill byte always
    // follows. Pairs 5, 7, 7, ..., 7 give count 1, byte 5 and fill 7: three bytes instead of
    // sixteen.
    while (pairs > 0 && record[kNextOffset + pairs - 1] == fill)
        --pairs;
    out.push_back(static_cast<char>(pairs));
    for (std::size_t pair = 0; pair < pairs; ++pair)
        out.push_back(static_cast<char>(record[kNextOffset + pair]));
    if (pairs < kNextPairs)
        out.push_back(static_cast<char>(fill));

    if (hint) {
        out.push_back(static_cast<char>(hintLength));
        for (std::size_t i = 0; i < hintLength; ++i)
            out.push_back(static_cast<char>(record[kHintOffset + i]));
        if (hintLength < kHintBytes)
            out.push_back(static_cast<char>(hintFill));
    }
    if (walls) {
        for (int row = kFirstEditableRow; row < kFloorRow; ++row) {
            // One byte per stored row: the left wall in the high half, the right wall in the low
            // half.
            out.push_back(static_cast<char>(FieldNibble(record, row, kLeftWallColumn) << 4 |
                                            FieldNibble(record, row, kRightWallColumn)));
        }
    }
    // Each playing column from the bottom up to its highest cell that is not blank.
    NibbleWriter nibbles(out);
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        // height starts at kStoredRows and drops while the row at kFloorRow - height is blank, so
        // it ends at the number of rows from the floor up to the highest non-blank cell; blanks
        // below that cell are still written. A column holding cells only in its lowest two rows
        // costs three nibbles: height 2 and two codes.
        int height = kStoredRows;
        while (height > 0 && FieldNibble(record, kFloorRow - height, column) == Cell::Blank)
            --height;
        nibbles.Put(height);
        for (int row = kLastVisibleRow; row > kLastVisibleRow - height; --row)
            nibbles.Put(FieldNibble(record, row, column));
    }
    return out;
}

// The record and rule bytes of a payload whose checksum was right; nothing when the
// bytes do not describe a problem.
bool ParsePayload(std::string_view payload, ProblemRecord& record, RuleBytes& rules) {
    // Every read checks for the end of the input, so a short payload returns false instead of
    // reading past it.
    ByteReader in(payload);
    std::array<std::uint8_t, 8> head{};
    for (std::uint8_t& byte : head) {
        const auto value = in.Byte();
        if (!value)
            return false;
        byte = *value;
    }
    // Starting from a zeroed record leaves the reserved bytes 6..11 zero, as in a file.
    record = {};
    record[kTypeOffset] = head[0];
    record[kColOffset] = head[1];
    record[kNumOffset] = head[2];
    record[kBestOffset] = head[3];
    record[kLimitOffset] = head[4];
    // The third rule byte comes back as 0 or 1 from bit 5 of the flags.
    rules = {head[5], head[6], static_cast<std::uint8_t>((head[7] & kQuickTurnBit) ? 1 : 0)};
    const int flags = head[7];
    record[kRandomOffset] = static_cast<std::uint8_t>(flags & kRandomBits);

    const auto pairs = in.Byte();
    // Counts up to 16 are accepted, though Payload never writes more than 15; at 16 no fill byte
    // is read.
    if (!pairs || *pairs > kNextPairs)
        return false;
    for (std::size_t pair = 0; pair < *pairs; ++pair) {
        const auto value = in.Byte();
        if (!value)
            return false;
        record[kNextOffset + pair] = *value;
    }
    if (*pairs < kNextPairs) {
        const auto fill = in.Byte();
        if (!fill)
            return false;
        for (std::size_t pair = *pairs; pair < kNextPairs; ++pair)
            record[kNextOffset + pair] = *fill;
    }
    if ((flags & kHintBit) != 0) {
        const auto length = in.Byte();
        // Bounded like the next pairs, against the 48 hint bytes; without the hint flag the hint
        // stays all zero.
        if (!length || *length > kHintBytes)
            return false;
        for (std::size_t i = 0; i < *length; ++i) {
            const auto value = in.Byte();
            if (!value)
                return false;
            record[kHintOffset + i] = *value;
        }
        if (*length < kHintBytes) {
            const auto fill = in.Byte();
            if (!fill)
                return false;
            for (std::size_t i = *length; i < kHintBytes; ++i)
                record[kHintOffset + i] = *fill;
        }
    }
    // Every stored row gets both wall cells set, from the wall bytes when the flag says they are
    // present and from StandardWall otherwise.
    for (int row = kFirstEditableRow; row < kFloorRow; ++row) {
        int left = StandardWall(row);
        int right = left;
        if ((flags & kWallsBit) != 0) {
            const auto value = in.Byte();
            if (!value)
                return false;
            left = *value >> 4;
            right = *value & 0x0F;
        }
        SetFieldNibble(record, row, kLeftWallColumn, left);
        SetFieldNibble(record, row, kRightWallColumn, right);
    }
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        const auto height = in.Nibble();
        // A height above the stored row count is refused.
        if (!height || *height > kStoredRows)
            return false;
        for (int row = kLastVisibleRow; row > kLastVisibleRow - *height; --row) {
            const auto code = in.Nibble();
            if (!code)
                return false;
            SetFieldNibble(record, row, column, *code);
        }
    }
    // Leftover bytes, or a nonzero low half after an odd count of nibbles, get the payload refused
    // rather than ignored.
    return in.AtCleanEnd();
}

// Big-endian bit order without padding: n bytes give ceil(8n / 6) characters. Only the low held
// bits of bits are read, so bits shifted out of the 32-bit word do no harm. The single byte 0xFF
// gives "_w": 111111 is '_', then 11 padded with four zero bits is 110000, index 48, 'w'.
std::string Base64Url(std::string_view bytes) {
    std::string out;
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : bytes) {
        bits = (bits << 8) | static_cast<std::uint8_t>(c);
        held += 8;
        while (held >= 6) {
            held -= 6;
            out.push_back(kAlphabet[(bits >> held) & 0x3F]);
        }
    }
    if (held > 0)
        out.push_back(kAlphabet[(bits << (6 - held)) & 0x3F]);
    return out;
}

// A linear search over the 64 characters only, so the string's terminating NUL never matches; -1
// for anything else.
int AlphabetIndex(char c) {
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c)
            return i;
    }
    return -1;
}

// The six ASCII whitespace characters; no byte of a multi-byte UTF-8 character matches.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Position and Character stay empty except for the errors that report them.
ProblemCodeResult Refused(ProblemCodeError error, std::size_t position = 0,
                          std::string character = {}) {
    ProblemCodeResult result;
    result.Error = error;
    result.Position = position;
    result.Character = std::move(character);
    return result;
}

// Used both to write a code and to check one: the decoder rebuilds the checksum from the payload
// and compares the whole byte string.
std::string WithChecksum(std::string payload) {
    std::string counted(1, static_cast<char>(kVersionByte));
    counted += payload;
    const std::uint32_t crc = Crc32(counted);
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return payload;
}

}  // namespace

// The 256-entry table is built once, on the first call, for the reflected polynomial 0xEDB88320;
// "123456789" gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> result{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            result[n] = c;
        }
        return result;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(c)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The result is the two-character mark followed by the base64 text of payload and checksum.
std::string EncodeProblemCode(const Problem& problem, const RuleSet& rules) {
    const std::string bytes =
        WithChecksum(Payload(EncodeProblemRecord(problem), EncodeRules(rules)));
    return std::string{kProblemCodeLetter, kProblemCodeVersion} + Base64Url(bytes);
}

ProblemCodeResult DecodeProblemCode(std::string_view code, Problem& problem, RuleSet& rules) {
    // The characters that count (whole UTF-8 sequences), each with its place in the
    // text as given, counted in characters from 1.
    std::vector<std::string> text;
    std::vector<std::size_t> places;
    std::size_t place = 0;
    // Each character's length comes from its lead byte alone; continuation bytes are not checked,
    // and a sequence cut off by the end of the text takes only what remains.
    for (std::size_t i = 0; i < code.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<std::uint8_t>(code[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        length = std::min(length, code.size() - i);
        ++place;
        // Only single-byte blanks are skipped, yet every character advances place, so reported
        // positions match the text as pasted.
        if (!IsBlank(code[i])) {
            text.emplace_back(code.substr(i, length));
            places.push_back(place);
        }
        i += length;
    }
    if (text.empty())
        return Refused(ProblemCodeError::Empty);
    // The first character that is not blank must be the letter; a lone letter is Cut, and a wrong
    // digit is WrongVersion with its place.
    if (text[0] != std::string(1, kProblemCodeLetter))
        return Refused(ProblemCodeError::NotACode);
    if (text.size() < kMarkSize)
        return Refused(ProblemCodeError::Cut);
    if (text[1] != std::string(1, kProblemCodeVersion))
        return Refused(ProblemCodeError::WrongVersion, places[1], text[1]);

    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = kMarkSize; i < text.size(); ++i) {
        // A character of more than one byte can never be in the alphabet and is reported whole.
        const int value = text[i].size() == 1 ? AlphabetIndex(text[i][0]) : -1;
        if (value < 0)
            return Refused(ProblemCodeError::BadCharacter, places[i], text[i]);
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        // Four characters give 24 bits and so three bytes; held stays below 8 between characters.
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    // A group of four characters cut after its first one cannot be; bits left over
    // after the last whole byte are zero in every code written.
    if (held >= 6)
        return Refused(ProblemCodeError::Cut);
    // Two or three characters past a multiple of four leave four or two bits, which must be zero:
    // "_w" decodes to 0xFF, while "_x" leaves 0001 and is Damaged.
    if ((bits & ((1u << held) - 1)) != 0)
        return Refused(ProblemCodeError::Damaged);
    // At least one payload byte must come before the four checksum bytes.
    if (bytes.size() <= kChecksumBytes)
        return Refused(ProblemCodeError::Cut);
    const std::string payload = bytes.substr(0, bytes.size() - kChecksumBytes);
    if (WithChecksum(payload) != bytes)
        return Refused(ProblemCodeError::Damaged);

    ProblemRecord record;
    RuleBytes ruleBytes;
    // problem and rules stay untouched on every refusal, since they are written only after
    // ParsePayload succeeds.
    if (!ParsePayload(payload, record, ruleBytes))
        return Refused(ProblemCodeError::BadContent);
    DecodeProblemRecord(record, problem);
    DecodeRules(rules, ruleBytes);
    // A default result holds None, which Ok() reports as success.
    return {};
}

// The sentence is UTF-8; None gives an empty string, and WrongVersion and BadCharacter put the
// stored character, and for BadCharacter its place, into the text.
std::string ProblemCodeErrorText(const ProblemCodeResult& result) {
    switch (result.Error) {
        case ProblemCodeError::None:
            return {};
        case ProblemCodeError::Empty:
            return "問題コードがありません。";
        case ProblemCodeError::NotACode:
            return "問題コードではありません（問題コードは Z で始まります）。";
        case ProblemCodeError::WrongVersion:
            return std::string("この問題コードは形式 ") + result.Character +
                   " です。読めるのは形式 1 だけです。";
        case ProblemCodeError::BadCharacter:
            return std::to_string(result.Position) + "文字目の「" + result.Character +
                   "」は問題コードに使えない文字です。";
        case ProblemCodeError::Cut:
            return "問題コードが途中で切れています。";
        case ProblemCodeError::Damaged:
            return "問題コードが壊れています（違う文字があるか、終わりが欠けています）。";
        case ProblemCodeError::BadContent:
            return "問題コードの中身が正しくありません。";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace zeka
