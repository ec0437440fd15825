// Developer tool: draws the pictures of an exported page from their XPM pixel art with
// Qt's image reader and writer, and writes the PNG bytes into a C++ source file, so that
// the plain C++ writers can put the pictures beside a page without Qt. Its output,
// src/export/pictures/pagepictures_data.cpp, is committed; after a change to the pixel art
// run `cmake --build build --target regen-page-pictures` (or `make regen-page-pictures`).
//
// usage: zeka_xpmtopng OUT.cpp KEY=PICTURE.xpm...
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>

namespace {

constexpr int kBytesPerLine = 16;

QByteArray EncodePng(const QString& xpmPath) {
    const QImage image(xpmPath, "XPM");
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return png;
}

QByteArray ByteList(const QByteArray& bytes) {
    QByteArray text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text += (i % kBytesPerLine == 0) ? "\n    " : " ";
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += "0x" + QByteArray::number(byte, 16).rightJustified(2, '0') + ",";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zeka_xpmtopng OUT.cpp KEY=PICTURE.xpm...\n");
        return 1;
    }
    QByteArray source =
        "// Made by zeka_xpmtopng (tools/xpmtopng.cpp) from the XPM pixel art; do not edit.\n"
        "// clang-format off\n"
        "#include \"export/pictures/pagepictures_data.h\"\n\n"
        "namespace zeka {\nnamespace {\n";
    QByteArray table = "const PagePictureData kPictures[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        if (equals <= 0) {
            std::fprintf(stderr, "zeka_xpmtopng: expected KEY=PICTURE.xpm, not %s\n", argv[i]);
            return 1;
        }
        const QByteArray key = argument.left(equals);
        const QString path = QString::fromLocal8Bit(argument.mid(equals + 1));
        const QByteArray png = EncodePng(path);
        if (png.isEmpty()) {
            std::fprintf(stderr, "zeka_xpmtopng: cannot draw %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray name = "k" + QByteArray::number(i - 2);
        source += "const unsigned char " + name + "[] = {" + ByteList(png) + "\n};\n";
        table += "    {\"" + key + "\", " + name + ", sizeof " + name + "},\n";
    }
    source += "}  // namespace\n\n" + table + "};\n\n" +
              "const std::span<const PagePictureData> kPagePictureData(kPictures);\n\n" +
              "}  // namespace zeka\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size()) {
        std::fprintf(stderr, "zeka_xpmtopng: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
