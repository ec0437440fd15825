#include "core/problemfile.h"

#include <algorithm>
#include <cerrno>

namespace zeka {
namespace {

constexpr char kMagic[] = {'Z', 'E', 'K', 0x1A};
constexpr std::size_t kMagicSize = sizeof kMagic;

// Offsets inside one record.
constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kColOffset = 1;
constexpr std::size_t kNumOffset = 2;
constexpr std::size_t kRandomOffset = 3;
constexpr std::size_t kBestOffset = 4;
constexpr std::size_t kLimitOffset = 5;
constexpr std::size_t kNextOffset = 12;
constexpr std::size_t kFieldOffset = 28;
constexpr std::size_t kHintOffset = 80;
constexpr int kBytesPerRow = kFieldColumns / 2;

std::size_t RecordOffset(int problem) {
    return kProblemFileHeaderSize + static_cast<std::size_t>(problem - 1) * kProblemRecordSize;
}

// A count within a record as a byte offset.
std::size_t Unsigned(int count) {
    return static_cast<std::size_t>(count);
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
    for (int pair = 0; pair < kNextPairs; ++pair) {
        record[kNextOffset + Unsigned(pair)] = PackNibbles(p.Next[pair], p.Next[pair + kNextPairs]);
    }
    for (int row = kFirstEditableRow; row < kFloorRow; ++row) {
        for (int j = 0; j < kBytesPerRow; ++j) {
            const std::size_t at =
                kFieldOffset + Unsigned((row - kFirstEditableRow) * kBytesPerRow + j);
            record[at] =
                PackNibbles(p.Field[FieldIndex(row, 2 * j)], p.Field[FieldIndex(row, 2 * j + 1)]);
        }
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
    for (int pair = 0; pair < kNextPairs; ++pair) {
        const std::uint8_t byte = record[kNextOffset + Unsigned(pair)];
        p.Next[pair] = static_cast<CellCode>(byte >> 4);
        p.Next[pair + kNextPairs] = static_cast<CellCode>(byte & 0x0F);
    }
    for (int row = kFirstEditableRow; row < kFloorRow; ++row) {
        for (int j = 0; j < kBytesPerRow; ++j) {
            const std::uint8_t byte =
                record[kFieldOffset + Unsigned((row - kFirstEditableRow) * kBytesPerRow + j)];
            p.Field[FieldIndex(row, 2 * j)] = static_cast<CellCode>(byte >> 4);
            p.Field[FieldIndex(row, 2 * j + 1)] = static_cast<CellCode>(byte & 0x0F);
        }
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
