#include "ui/pictures/pictures.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <array>
#include <utility>

#include "core/array.h"

namespace zeka {
namespace {

constexpr int kQuestionMarkCode = 7;
constexpr int kIconFactors = 3;
constexpr int kLargestApplicationIconFactor = 16;
constexpr int kLargestOfferedIconFactor = 4;

QString CellResource(int code) {
    return QStringLiteral(":/pictures/cell%1.xpm").arg(code, 2, 10, QLatin1Char('0'));
}

QPixmap Load(const QString& resource, const QColor& background = QColor()) {
    // Read in place from the resources: a QFile would open an engine and copy the text.
    const QResource file(resource);
    const QImage image =
        file.isValid() ? ReadPixelArt(file.uncompressedData(), background) : QImage();
    Q_ASSERT(!image.isNull());
    return QPixmap::fromImage(image);
}

// The cursor picture: the drawing of `code` with its background symbol '.' in cyan.
QPixmap LoadOnCyan(int code) {
    return Load(CellResource(code), QColor(0x00, 0xFF, 0xFF));
}

// The application icon: its drawing enlarged to the size asked for, once per size.
class PixelArtIconEngine final : public QIconEngine {
  public:
    explicit PixelArtIconEngine(QPixmap drawing) : drawing_(std::move(drawing)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int factor = std::clamp(std::min(size.width(), size.height()) / kCellPixels, 1,
                                      kLargestApplicationIconFactor);
        QPixmap& made = enlarged_[factor];
        if (made.isNull())
            made = Enlarged(drawing_, factor);
        return made;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int factor = 1; factor <= kLargestOfferedIconFactor; ++factor)
            sizes << drawing_.size() * factor;
        return sizes;
    }
    QIconEngine* clone() const override { return new PixelArtIconEngine(drawing_); }

  private:
    QPixmap drawing_;
    QHash<int, QPixmap> enlarged_;
};

}  // namespace

const QPixmap& Pictures::Image1(int code) {
    // Each read when first asked for: the window at start-up shows not all of them.
    static Array<QPixmap, kImage1Count> pictures;
    if (code < 0 || code >= kImage1Count)
        code = kQuestionMarkCode;
    QPixmap& picture = pictures[static_cast<std::size_t>(code)];
    if (picture.isNull())
        picture = Load(CellResource(code));
    return picture;
}

const QPixmap& Pictures::Image1B(int code) {
    static const Array<QPixmap, kImage1BCount> pictures = [] {
        Array<QPixmap, kImage1BCount> result;
        for (int i = 0; i < kImage1BCount; ++i)
            result[i] = LoadOnCyan(i);
        // The outer wall's cursor picture is the inner wall and the other way round.
        result[14] = Image1(15);
        result[15] = Image1(14);
        return result;
    }();
    if (code < 0 || code >= kImage1BCount)
        code = kQuestionMarkCode;
    return pictures[static_cast<std::size_t>(code)];
}

const QPixmap& Pictures::ImageListDir(int number) {
    // Each read when first shown: start-up shows one of them.
    static Array<QPixmap, kDirectionPictures> pictures;
    if (number < 1 || number > kDirectionPictures)
        number = 1;
    QPixmap& picture = pictures[static_cast<std::size_t>(number - 1)];
    if (picture.isNull())
        picture = Load(QStringLiteral(":/pictures/dir%1.xpm").arg(number));
    return picture;
}

QPixmap Pictures::ToolbarPicture(const QString& key) {
    static const QStringList keys = {
        QStringLiteral("NewFile"),    QStringLiteral("Load"),      QStringLiteral("Save"),
        QStringLiteral("TextOut"),    QStringLiteral("htmlOut"),   QStringLiteral("RevField"),
        QStringLiteral("UpField"),    QStringLiteral("DownField"), QStringLiteral("LeftField"),
        QStringLiteral("RightField"), QStringLiteral("CopyTo"),    QStringLiteral("CopyFrom"),
        QStringLiteral("Exchange"),   QStringLiteral("Test"),      QStringLiteral("Solve")};
    if (!keys.contains(key))
        return {};
    return Load(QStringLiteral(":/pictures/tool_%1.xpm").arg(key.toLower()));
}

QIcon Pictures::ApplicationIcon() {
    static const QIcon icon(new PixelArtIconEngine(Load(QStringLiteral(":/pictures/icon.xpm"))));
    return icon;
}

namespace {

// The picture in 32 bits a pixel, so that a pixel is one QRgb.
QImage ThirtyTwoBits(const QPixmap& picture) {
    QImage drawing = picture.toImage();
    if (drawing.depth() != 32)
        drawing.convertTo(drawing.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    return drawing;
}

// Every pixel of a 32-bit `drawing` repeated `factor` times each way, by hand: Qt's scaling
// goes through its general transformation, at many times the cost (a toolbar makes some
// thirty of these at start-up, the window icon three more).
QImage Repeated(const QImage& drawing, int factor) {
    const int width = drawing.width();
    const int height = drawing.height();
    QImage large(drawing.size() * factor, drawing.format());
    // One enlarged row, then copies of it: no call into QImage per pixel.
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(large.scanLine(y * factor));
        for (int x = 0; x < width; ++x)
            std::fill_n(to + x * factor, factor, from[x]);
        for (int copy = 1; copy < factor; ++copy)
            std::copy_n(to, width * factor,
                        reinterpret_cast<QRgb*>(large.scanLine(y * factor + copy)));
    }
    return large;
}

}  // namespace

QPixmap Enlarged(const QPixmap& picture, int factor) {
    if (factor <= 1 || picture.isNull())
        return picture;
    return QPixmap::fromImage(Repeated(ThirtyTwoBits(picture), factor));
}

QIcon PixelArtIcon(const QPixmap& picture) {
    QIcon icon;
    icon.addPixmap(picture);
    if (picture.isNull())
        return icon;
    const QImage drawing = ThirtyTwoBits(picture);
    for (int factor = 2; factor <= kIconFactors; ++factor)
        icon.addPixmap(QPixmap::fromImage(Repeated(drawing, factor)));
    return icon;
}

namespace {

// The word of `text` from `at` on, white space before it passed over; `at` moves past it.
// Empty at the end of the text.
QByteArrayView NextWord(QByteArrayView text, qsizetype& at) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (at < text.size() && space(text[at]))
        ++at;
    const qsizetype start = at;
    while (at < text.size() && !space(text[at]))
        ++at;
    return text.sliced(start, at - start);
}

}  // namespace

QImage ReadPixelArt(const QByteArray& xpm, const QColor& background) {
    // The quoted strings in order: the values line, the colours, the rows.
    QList<QByteArrayView> strings;
    strings.reserve(xpm.count('"') / 2);
    for (qsizetype open = xpm.indexOf('"'); open >= 0;) {
        const qsizetype close = xpm.indexOf('"', open + 1);
        if (close < 0)
            return {};
        strings << QByteArrayView(xpm).sliced(open + 1, close - open - 1);
        open = xpm.indexOf('"', close + 1);
    }
    if (strings.isEmpty())
        return {};
    // Width, height, number of colours and characters per pixel (one); more words may follow.
    std::array<QByteArrayView, 4> values;
    qsizetype valuesAt = 0;
    for (QByteArrayView& value : values)
        value = NextWord(strings[0], valuesAt);
    if (values[3] != "1")
        return {};
    const int width = values[0].toInt();
    const int height = values[1].toInt();
    const int colours = values[2].toInt();
    if (width <= 0 || height <= 0 || colours <= 0 || strings.size() < 1 + colours + height)
        return {};
    std::array<QRgb, 256> table{};
    std::array<bool, 256> known{};
    bool transparent = false;
    for (int i = 1; i <= colours; ++i) {
        if (strings[i].isEmpty())
            return {};
        // The word after the first word "c", words parted by white space.
        const QByteArrayView rest = strings[i].sliced(1);
        qsizetype at = 0;
        QByteArrayView word;
        do {
            word = NextWord(rest, at);
        } while (!word.isEmpty() && word != "c");
        const QByteArrayView value = word.isEmpty() ? word : NextWord(rest, at);
        if (value.isEmpty())
            return {};
        const auto symbol = static_cast<unsigned char>(strings[i][0]);
        bool ok = true;
        if (value.compare("None", Qt::CaseInsensitive) == 0) {
            table[symbol] = qRgba(0, 0, 0, 0);
            transparent = true;
        } else if (value.size() == 7 && value.startsWith('#')) {
            table[symbol] = 0xFF000000u | value.sliced(1).toUInt(&ok, 16);
        } else {
            ok = false;
        }
        if (!ok)
            return {};
        known[symbol] = true;
    }
    if (background.isValid() && known['.'])
        table['.'] = background.rgba();
    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QByteArrayView row = strings[1 + colours + y];
        if (row.size() < width)
            return {};
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto symbol = static_cast<unsigned char>(row[x]);
            if (!known[symbol])
                return {};
            line[x] = table[symbol];
        }
    }
    return image;
}

}  // namespace zeka
