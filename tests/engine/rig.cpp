#include "rig.h"

#include <stdexcept>

namespace zeka::test {

namespace {
constexpr char kSymbols[] = ".RBYGP?7oHIkxh..";  // codes 0..15 (12 'x', 14 unused)
}

CellCode CodeOf(char symbol) {
    switch (symbol) {
        case '#':
            return Cell::WallInner;
        case 'k':
            return 11;
        default:
            break;
    }
    for (int code = 0; code < 14; ++code) {
        if (kSymbols[code] == symbol && !(symbol == '.' && code != 0))
            return static_cast<CellCode>(code);
    }
    throw std::invalid_argument(std::string("unknown picture symbol ") + symbol);
}

char SymbolOf(CellCode code) {
    if (code == Cell::WallInner)
        return '#';
    if (code == 11)
        return 'k';
    if (code >= 0 && code < 14)
        return kSymbols[code];
    return '$';
}

void PaintField(Problem& problem, const Picture& picture) {
    const int firstRow = kLastVisibleRow + 1 - static_cast<int>(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i].size() != 6)
            throw std::invalid_argument("picture rows have six cells");
        for (int c = 0; c < 6; ++c) {
            problem.Field[FieldIndex(firstRow + static_cast<int>(i), kFirstPlayColumn + c)] =
                CodeOf(picture[i][static_cast<std::size_t>(c)]);
        }
    }
}

Picture FieldPicture(const PlayGrid& field, int firstRow) {
    Picture picture;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        std::string line;
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            line += SymbolOf(field[row][column]);
        }
        picture.push_back(line);
    }
    return picture;
}

Rig::Rig() {
    ProblemSet set;
    InitProblemSet(set);
    Problem = set[kFirstProblem];
    DefaultRules(Rules);
}

Rig::Rig(const Picture& picture) : Rig() {
    PaintField(Problem, picture);
}

TestRun& Rig::Make(int fallSpeed) {
    View = CountingView{};
    Trace = RecordingTrace{};
    Run = std::make_unique<TestRun>(Problem, Rules, fallSpeed,
                                    PlayPorts{View, Answers, Timer, Random, &Trace});
    View.Run = Run.get();
    Run->Load();
    return *Run;
}

void Rig::SetNext(const std::vector<std::string>& pairs) {
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        Problem.Next[k] = CodeOf(pairs[k][0]);
        Problem.Next[k + kNextPairs] = CodeOf(pairs[k][1]);
    }
}

}  // namespace zeka::test
