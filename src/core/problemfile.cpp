#include "core/problemfile.h"

#include "core/problemrecord.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace zeka {
namespace {

constexpr char kMagic[] = {'Z', 'E', 'K', 0x1A};
constexpr std::size_t kMagicSize = sizeof kMagic;

using namespace record;

// Rows 2..14 lie one after the other in Field.
constexpr int kFirstStoredCell = FieldIndex(kFirstEditableRow, 0);

std::size_t RecordOffset(int problem) {
    return kProblemFileHeaderSize + static_cast<std::size_t>(problem - 1) * kProblemRecordSize;
}

char ClampByte(int value) {
    return static_cast<char>(std::clamp(value, 0, 255));
}

int ClampNibble(int value) {
    return std::clamp(value, 0, 15);
}
char PackNibbles(int high, int low) {
    return static_cast<char>(ClampNibble(high) * 16 + ClampNibble(low));
}

// Stored codes go four bytes at a time: one row of the field (cells 2k and 2k + 1 in
// byte k), or four pairs of next blobs (upper blob in the high nibble). Each step copies
// its bytes and codes in and out whole, so that the loops touch memory once per array.
// The steps are plain arrays read by constant index, which costs no call per element
// even where the library's accessors are not inlined (as in the fuzzing build).
constexpr int kStepBytes = 4;
struct StepBytes {
    std::uint8_t At[kStepBytes];
};
struct PackedStep {
    char At[kStepBytes];
};
struct FourCodes {
    CellCode At[kStepBytes];
};
struct RowCodes {
    CellCode At[kFieldColumns];
};
static_assert(kFieldColumns == 2 * kStepBytes && kNextPairs % kStepBytes == 0);

template <typename Value>
Value Load(const void* from) {
    Value value;
    std::memcpy(&value, from, sizeof value);
    return value;
}
template <typename Value>
void Store(void* to, const Value& value) {
    std::memcpy(to, &value, sizeof value);
}

constexpr CellCode High(std::uint8_t byte) {
    return static_cast<CellCode>(byte >> 4);
}
constexpr CellCode Low(std::uint8_t byte) {
    return static_cast<CellCode>(byte & 0x0F);
}

// Byte k packs high[k] and low[k]. Codes are nearly always 0..15 already, so one test
// covers all eight and only codes out of range are clamped one by one.
PackedStep PackStep(const FourCodes& high, const FourCodes& low) {
    const auto& h = high.At;
    const auto& l = low.At;
    if (((h[0] | h[1] | h[2] | h[3] | l[0] | l[1] | l[2] | l[3]) & ~0x0F) == 0) {
        return {{static_cast<char>(h[0] * 16 + l[0]), static_cast<char>(h[1] * 16 + l[1]),
                 static_cast<char>(h[2] * 16 + l[2]), static_cast<char>(h[3] * 16 + l[3])}};
    }
    return {{PackNibbles(h[0], l[0]), PackNibbles(h[1], l[1]), PackNibbles(h[2], l[2]),
             PackNibbles(h[3], l[3])}};
}

void EncodeRecord(const Problem& p, char* record) {
    record[kTypeOffset] = ClampByte(KindCode(p.QuestType));
    record[kColOffset] = ClampByte(p.QuestCol);
    record[kNumOffset] = ClampByte(p.QuestNum);
    int randomBits = 0;
    for (int colour = 0; colour < kRandomColours; ++colour) {
        if (p.RandomCol[colour])
            randomBits |= 1 << colour;
    }
    record[kRandomOffset] = static_cast<char>(randomBits);
    record[kBestOffset] = ClampByte(p.Best);
    record[kLimitOffset] = ClampByte(p.Limit);
    const CellCode* next = p.Next.data();
    for (int pair = 0; pair < kNextPairs; pair += kStepBytes) {
        Store(record + kNextOffset + pair,
              PackStep(Load<FourCodes>(next + pair), Load<FourCodes>(next + pair + kNextPairs)));
    }
    const CellCode* cells = p.Field.data() + kFirstStoredCell;
    for (int row = 0; row < kStoredRows; ++row) {
        const RowCodes codes = Load<RowCodes>(cells + row * kFieldColumns);
        const auto& c = codes.At;
        Store(record + kFieldOffset + row * kStepBytes,
              PackStep({{c[0], c[2], c[4], c[6]}}, {{c[1], c[3], c[5], c[7]}}));
    }
    std::copy(p.Hint.begin(), p.Hint.end(), record + kHintOffset);
}

void DecodeRecord(const std::uint8_t* record, Problem& p) {
    p.QuestType = KindFromCode(record[kTypeOffset]);
    p.QuestCol = record[kColOffset];
    p.QuestNum = record[kNumOffset];
    for (int colour = 0; colour < kRandomColours; ++colour) {
        p.RandomCol[colour] = ((record[kRandomOffset] >> colour) & 1) != 0;
    }
    p.Best = record[kBestOffset];
    p.Limit = record[kLimitOffset];
    CellCode* next = p.Next.data();
    for (int pair = 0; pair < kNextPairs; pair += kStepBytes) {
        const StepBytes bytes = Load<StepBytes>(record + kNextOffset + pair);
        const auto& b = bytes.At;
        Store(next + pair, FourCodes{{High(b[0]), High(b[1]), High(b[2]), High(b[3])}});
        Store(next + pair + kNextPairs, FourCodes{{Low(b[0]), Low(b[1]), Low(b[2]), Low(b[3])}});
    }
    CellCode* cells = p.Field.data() + kFirstStoredCell;
    for (int row = 0; row < kStoredRows; ++row) {
        const StepBytes bytes = Load<StepBytes>(record + kFieldOffset + row * kStepBytes);
        const auto& b = bytes.At;
        Store(cells + row * kFieldColumns,
              RowCodes{{High(b[0]), Low(b[0]), High(b[1]), Low(b[1]), High(b[2]), Low(b[2]),
                        High(b[3]), Low(b[3])}});
    }
    std::copy(record + kHintOffset, record + kHintOffset + kHintBytes, p.Hint.begin());
}

}  // namespace

FileError ShortProblemFileError() {
    return FileError{ENODATA, kShortProblemFileDescription};
}

ProblemFileResult DecodeProblemFile(std::string_view bytes, RuleSet& rules, ProblemSet& set) {
    if (bytes.size() < kMagicSize || !std::equal(kMagic, kMagic + kMagicSize, bytes.begin())) {
        return {ProblemFileStatus::WrongMagic, {}};
    }
    if (bytes.size() < kProblemFileSize)
        return {ProblemFileStatus::Failed, ShortProblemFileError()};

    // Nothing can fail from here on, so the file is decoded straight into its targets.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    DecodeRules(rules, RuleBytes{data[4], data[5], data[6]});
    // Rows 0, 1 and 15 are not stored: every slot keeps its own.
    for (int problem = kFirstProblem; problem <= kLastProblem; ++problem) {
        DecodeRecord(data + RecordOffset(problem), set[problem]);
    }
    return {ProblemFileStatus::Loaded, {}};
}

ProblemFileResult ReadProblemFile(const std::string& path, RuleSet& rules, ProblemSet& set) {
    std::string bytes;
    if (auto error = ReadFileBytes(path, kProblemFileSize + 1, bytes)) {
        return {ProblemFileStatus::Failed, *error};
    }
    return DecodeProblemFile(bytes, rules, set);
}

ProblemRecord EncodeProblemRecord(const Problem& problem) {
    std::array<char, kProblemRecordSize> bytes{};
    EncodeRecord(problem, bytes.data());
    ProblemRecord record;
    std::memcpy(record.data(), bytes.data(), kProblemRecordSize);
    return record;
}

void DecodeProblemRecord(const ProblemRecord& record, Problem& problem) {
    DecodeRecord(record.data(), problem);
}

std::string EncodeProblemFile(const RuleSet& rules, const ProblemSet& set) {
    std::string bytes(kProblemFileSize, '\0');
    std::copy(kMagic, kMagic + kMagicSize, bytes.begin());
    const RuleBytes ruleBytes = EncodeRules(rules);
    for (std::size_t i = 0; i < ruleBytes.size(); ++i) {
        bytes[kMagicSize + i] = static_cast<char>(ruleBytes[i]);
    }
    for (int problem = kFirstProblem; problem <= kLastProblem; ++problem) {
        EncodeRecord(set[problem], bytes.data() + RecordOffset(problem));
    }
    return bytes;
}

std::optional<FileError> WriteProblemFile(const std::string& path, const RuleSet& rules,
                                          const ProblemSet& set) {
    return WriteFileAtomically(path, EncodeProblemFile(rules, set));
}

}  // namespace zeka
