// Problem-file reader: never crashes, a refusal changes nothing, and a loaded state
// survives encode and decode unchanged.
//
// Each run decodes the input once as it stands and, unless it already starts with the
// magic, once more behind the magic in a full-size image (so that short inputs reach the
// record parser). The sets live between runs and are compared as bytes, so that a run
// allocates and copies no whole set.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/problemfile.h"

namespace {

using zeka::ProblemSet;
using zeka::RuleSet;

constexpr std::string_view kMagic("ZEK\x1A", 4);

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool SameProblems(const ProblemSet& a, const ProblemSet& b) {
    if constexpr (std::has_unique_object_representations_v<ProblemSet>) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    } else {
        return a == b;
    }
}

struct Fixture {
    ProblemSet Blank;  // the state every run starts from
    RuleSet BlankRules;
    ProblemSet Read;   // the reader's target; equal to Blank between runs
    ProblemSet Again;  // the target of the second decode
    std::string Image = std::string(zeka::kProblemFileSize, '\0');
    std::size_t ImageUsed = kMagic.size();  // bytes past this are zero

    Fixture() {
        zeka::InitProblemSet(Blank);
        Read = Blank;
        Again = Blank;
        std::copy(kMagic.begin(), kMagic.end(), Image.begin());
    }

    // `input` behind the magic, cut or filled up with zeros to the full size.
    std::string_view Padded(std::string_view input) {
        const std::size_t used = std::min(kMagic.size() + input.size(), Image.size());
        std::copy_n(input.begin(), used - kMagic.size(), Image.begin() + kMagic.size());
        if (ImageUsed > used)
            std::fill(Image.begin() + static_cast<std::ptrdiff_t>(used),
                      Image.begin() + static_cast<std::ptrdiff_t>(ImageUsed), '\0');
        ImageUsed = used;
        return Image;
    }

    void DecodeAndCheck(std::string_view bytes) {
        using namespace zeka;
        RuleSet rules = BlankRules;
        const ProblemFileResult result = DecodeProblemFile(bytes, rules, Read);
        if (result.Status != ProblemFileStatus::Loaded) {
            Check(SameProblems(Read, Blank) && rules == BlankRules);
            Check(result.Status == ProblemFileStatus::WrongMagic ||
                  result.Error.Number == ShortProblemFileError().Number);
            return;
        }
        Check(bytes.size() >= kProblemFileSize);
        Check(Read[0] == Blank[0]);

        const std::string encoded = EncodeProblemFile(rules, Read);
        Check(encoded.size() == kProblemFileSize);
        RuleSet rulesAgain;
        Check(DecodeProblemFile(encoded, rulesAgain, Again).Status == ProblemFileStatus::Loaded);
        Check(rulesAgain == rules);
        // Equal sets encode to the same bytes, so the stable decode also means a stable
        // encode. The slots' unstored rows stay as in Blank in both.
        Check(SameProblems(Again, Read));
        Read = Blank;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fixture.DecodeAndCheck(input);
    if (!input.starts_with(kMagic))
        fixture.DecodeAndCheck(fixture.Padded(input));
    return 0;
}
