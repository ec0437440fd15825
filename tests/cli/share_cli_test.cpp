// End-to-end tests of zeka-cli code, decode and render.
#include <gtest/gtest.h>

#include <filesystem>

#include "clirunner.h"
#include "export/board/pngfile.h"
#include "export/pictures/pagepictures.h"
#include "goldenfiles.h"

namespace zeka::test {
namespace {

// Problem 7: kind 3 (5 chains), best 4, limit 2; random red and blue only; pair 1 red over
// blue, pair 2 yellow over green, pair 3 purple over purple (beyond the limit); a red and a
// garbage blob on row number 1, an iron blob on row number 2; the hint "ヒント". Rules:
// Over, Line14 3 (no choice), NextView 3.
std::string SampleSet() {
    std::string file = GoldenBlankProblemFile();
    file.replace(4, 3, Bytes({3, 0xC1, 1}));
    const std::size_t r = Record(7);
    file.replace(r, 6, Bytes({3, 0, 5, 0x03, 4, 2}));
    file.replace(r + 12, 3, Bytes({0x12, 0x34, 0x55}));
    file.replace(r + 28 + 12 * 4, 4, Bytes({0xF1, 0x80, 0x00, 0x0F}));
    file.replace(r + 28 + 11 * 4, 4, Bytes({0xF0, 0x0A, 0x00, 0x0F}));
    file.replace(r + 80, 6, "\x83\x71\x83\x93\x83\x67");
    return file;
}

std::string Code(const std::string& path, int n) {
    const CliResult result = RunCli({"code", path, std::to_string(n)});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out.back(), '\n');
    return result.Out.substr(0, result.Out.size() - 1);
}

TEST(CliCode, CodeAndDecodeCarryAProblemIntoAnotherSet) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    const std::string code = Code(dir.File("s.ZEQ"), 7);
    EXPECT_LT(code.size(), 100u);

    // Into a new file at slot 7: the blank set with the problem and the code's rules is
    // the sample set exactly.
    CliResult result = RunCli({"decode", code, dir.File("new.ZEQ"), "--slot", "7"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("new.ZEQ")), SampleSet());

    // Default slot 1 of a new file.
    result = RunCli({"decode", code, dir.File("one.ZEQ")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    std::string expected = GoldenBlankProblemFile();
    expected.replace(4, 3, SampleSet().substr(4, 3));
    expected.replace(Record(1), 128, SampleSet().substr(Record(7), 128));
    EXPECT_EQ(ReadAll(dir.File("one.ZEQ")), expected);
}

TEST(CliCode, DecodeIntoAnExistingSet) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    const std::string code = Code(dir.File("s.ZEQ"), 7);
    const std::string sample = SampleSet();

    // A blank slot of a set with the same rules: only that record changes.
    WriteAll(dir.File("t.ZEQ"), sample);
    CliResult result = RunCli({"decode", code, dir.File("t.ZEQ"), "--slot", "100"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    std::string expected = sample;
    expected.replace(Record(100), 128, sample.substr(Record(7), 128));
    EXPECT_EQ(ReadAll(dir.File("t.ZEQ")), expected);

    // A slot that is not blank needs --force.
    WriteAll(dir.File("t.ZEQ"), sample);
    const std::string blankCode = Code(dir.File("t.ZEQ"), 1);
    result = RunCli({"decode", blankCode, dir.File("t.ZEQ"), "--slot", "7"});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Err.find("problem 7 of"), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("--force"), std::string::npos) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("t.ZEQ")), sample);
    result = RunCli({"decode", blankCode, dir.File("t.ZEQ"), "--slot", "7", "--force"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    expected = sample;
    expected.replace(Record(7), 128, sample.substr(Record(1), 128));
    EXPECT_EQ(ReadAll(dir.File("t.ZEQ")), expected);

    // Other rules: refused, kept with --keep-rules, taken with --force.
    WriteAll(dir.File("blank.ZEQ"), GoldenBlankProblemFile());
    result = RunCli({"decode", code, dir.File("blank.ZEQ")});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Err.find("rules differ"), std::string::npos) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("blank.ZEQ")), GoldenBlankProblemFile());
    result = RunCli({"decode", code, dir.File("blank.ZEQ"), "--keep-rules"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    expected = GoldenBlankProblemFile();
    expected.replace(Record(1), 128, sample.substr(Record(7), 128));
    EXPECT_EQ(ReadAll(dir.File("blank.ZEQ")), expected);
    WriteAll(dir.File("blank.ZEQ"), GoldenBlankProblemFile());
    result = RunCli({"decode", code, dir.File("blank.ZEQ"), "--force"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    expected.replace(4, 3, sample.substr(4, 3));
    EXPECT_EQ(ReadAll(dir.File("blank.ZEQ")), expected);
}

TEST(CliCode, RefusalsChangeNothing) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    const std::string code = Code(dir.File("s.ZEQ"), 7);
    std::string flipped = code;
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    std::string wrongMagic = GoldenBlankProblemFile();
    wrongMagic[3] = 0x1B;
    WriteAll(dir.File("magic.ZEQ"), wrongMagic);
    struct Case {
        std::vector<std::string> Args;
        int Exit;
        std::string Message;
    };
    const Case cases[] = {
        {{"decode", flipped, "out.ZEQ"}, 2, "checksum does not match"},
        {{"decode", code.substr(0, code.size() - 3), "out.ZEQ"}, 2, "code"},
        {{"decode", "Z2" + code.substr(2), "out.ZEQ"}, 2, "version 2"},
        {{"decode", code.substr(0, 5) + "!" + code.substr(5), "out.ZEQ"}, 2, "character 6 ('!')"},
        {{"decode", code, "magic.ZEQ"}, 2, "ファイル形式が違いますぅ"},
        {{"decode", code, "out.ZEQ", "--slot", "0"}, 1, "--slot needs a problem number"},
        {{"decode", code}, 1, "usage: zeka-cli decode"},
        {{"code", "s.ZEQ", "101"}, 1, "N must be a problem number"},
        {{"code", "missing.ZEQ", "1"}, 2, "missing.ZEQ"},
        {{"render", "s.ZEQ", "7", "out.png", "--scale", "4"}, 1, "--scale must be 1, 2 or 3"},
        {{"render", "magic.ZEQ", "7", "out.png"}, 2, "ファイル形式が違いますぅ"},
        {{"render", "s.ZEQ", "7", "no/such/out.png"}, 2, "cannot write no/such/out.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
        const CliResult result = RunCli(c.Args, dir.Path());
        EXPECT_EQ(result.ExitCode, c.Exit);
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.ZEQ")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.png")));
    }
    EXPECT_EQ(ReadAll(dir.File("magic.ZEQ")), wrongMagic);
}

TEST(CliCode, HelpTexts) {
    for (const char* command : {"code", "decode", "render"}) {
        const CliResult result = RunCli({command, "--help"});
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(result.Out.rfind(std::string("usage: zeka-cli ") + command, 0), 0u) << result.Out;
    }
    EXPECT_NE(RunCli({"--help"}).Out.find("  render "), std::string::npos);
}

RgbaImage Picture(const std::string& key) {
    return DecodePng(PagePicturePng(key)).value();
}

// The 16 x 16 square at (x, y) of `image`, each pixel taken from the top left of its
// scale x scale block, checked to be one colour through the block.
RgbaImage Cell(const RgbaImage& image, int x, int y, int scale) {
    RgbaImage cell(16, 16);
    for (int py = 0; py < 16 * scale; ++py) {
        for (int px = 0; px < 16 * scale; ++px) {
            const Rgba& pixel = image.At(x * scale + px, y * scale + py);
            if (px % scale == 0 && py % scale == 0) {
                cell.At(px / scale, py / scale) = pixel;
            } else {
                EXPECT_EQ(pixel, cell.At(px / scale, py / scale)) << "smoothed at " << px;
            }
        }
    }
    return cell;
}

std::string CellKey(int code) {
    return (code < 10 ? "cell0" : "cell") + std::to_string(code);
}

// The cells against the pictures that an exported page uses (drawn from the same art by
// the build's own picture writer).
TEST(CliRender, DrawsTheCellsAsTheEditorAtEveryScale) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    for (int scale = 1; scale <= 3; ++scale) {
        SCOPED_TRACE(scale);
        const std::string out = dir.File("p" + std::to_string(scale) + ".png");
        const CliResult result =
            RunCli({"render", dir.File("s.ZEQ"), "7", out, "--scale", std::to_string(scale)});
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
        const std::optional<RgbaImage> image = DecodePng(ReadAll(out));
        ASSERT_TRUE(image);
        // Layout at scale 1: text line at (8, 8), field at (8, 34), next boxes at (148, 34)
        // and (148, 74), colour pictures at (148, 114), the random strip below them.
        ASSERT_EQ(image->Width, 340 * scale);
        ASSERT_EQ(image->Height, 298 * scale);
        const int field[16][8] = {{14, 0, 0, 0, 0, 0, 0, 14}, {14, 0, 0, 0, 0, 0, 0, 14},
                                  {14, 0, 0, 0, 0, 0, 0, 14}, {15, 0, 0, 0, 0, 0, 0, 15},
                                  {15, 0, 0, 0, 0, 0, 0, 15}, {15, 0, 0, 0, 0, 0, 0, 15},
                                  {15, 0, 0, 0, 0, 0, 0, 15}, {15, 0, 0, 0, 0, 0, 0, 15},
                                  {15, 0, 0, 0, 0, 0, 0, 15}, {15, 0, 0, 0, 0, 0, 0, 15},
                                  {15, 0, 0, 0, 0, 0, 0, 15}, {15, 0, 0, 0, 0, 0, 0, 15},
                                  {15, 0, 0, 0, 0, 0, 0, 15}, {15, 0, 0, 10, 0, 0, 0, 15},
                                  {15, 1, 8, 0, 0, 0, 0, 15}, {15, 15, 15, 15, 15, 15, 15, 15}};
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 8; ++column) {
                EXPECT_EQ(Cell(*image, 8 + 16 * column, 34 + 16 * row, scale),
                          Picture(CellKey(field[row][column])))
                    << row << ", " << column;
            }
        }
        // Pairs 1 and 2 within the limit of 2; the rest blank, pair 3 too.
        const int upper[16] = {1, 3};
        const int lower[16] = {2, 4};
        for (int pair = 0; pair < 16; ++pair) {
            const int x = 148 + 24 * (pair % 8);
            const int y = pair < 8 ? 34 : 74;
            EXPECT_EQ(Cell(*image, x, y, scale), Picture(CellKey(upper[pair]))) << pair;
            EXPECT_EQ(Cell(*image, x, y + 16, scale), Picture(CellKey(lower[pair]))) << pair;
        }
        for (int colour = 0; colour < 5; ++colour) {
            EXPECT_EQ(Cell(*image, 148 + 24 * colour, 114, scale), Picture(CellKey(colour + 1)));
            EXPECT_EQ(Cell(*image, 148 + 24 * colour, 130, scale),
                      Picture(CellKey(colour < 2 ? 16 : 17)));
        }
        // The condition text " 5連鎖すべし" stands in its line, dark on white; nothing
        // else is drawn outside the surfaces.
        int dark = 0;
        for (int y = 0; y < image->Height; ++y) {
            for (int x = 0; x < image->Width; ++x) {
                const Rgba& pixel = image->At(x, y);
                const bool inText = y >= 8 * scale && y < 26 * scale && x >= 8 * scale;
                const bool inSurface = y >= 34 * scale;
                if (!inText && !inSurface) {
                    EXPECT_EQ(pixel, kWhite) << x << ", " << y;
                }
                if (inText && pixel.R < 128)
                    ++dark;
            }
        }
        EXPECT_GT(dark, 40 * scale * scale);
    }
}

}  // namespace
}  // namespace zeka::test
