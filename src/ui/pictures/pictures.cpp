#include "ui/pictures/pictures.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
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
    QFile file(resource);
    const QImage image =
        file.open(QIODevice::ReadOnly) ? ReadPixelArt(file.readAll(), background) : QImage();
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
    static const Array<QPixmap, kImage1Count> pictures = [] {
        Array<QPixmap, kImage1Count> result;
        for (int i = 0; i < kImage1Count; ++i)
            result[i] = Load(CellResource(i));
        return result;
    }();
    if (code < 0 || code >= kImage1Count)
        code = kQuestionMarkCode;
    return pictures[static_cast<std::size_t>(code)];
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
    static const Array<QPixmap, kDirectionPictures> pictures = [] {
        Array<QPixmap, kDirectionPictures> result;
        for (int i = 0; i < kDirectionPictures; ++i) {
            result[i] = Load(QStringLiteral(":/pictures/dir%1.xpm").arg(i + 1));
        }
        return result;
    }();
    if (number < 1 || number > kDirectionPictures)
        number = 1;
    return pictures[static_cast<std::size_t>(number - 1)];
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

QPixmap Enlarged(const QPixmap& picture, int factor) {
    if (factor <= 1 || picture.isNull())
        return picture;
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon PixelArtIcon(const QPixmap& picture) {
    QIcon icon;
    for (int factor = 1; factor <= kIconFactors; ++factor)
        icon.addPixmap(Enlarged(picture, factor));
    return icon;
}

QImage ReadPixelArt(const QByteArray& xpm, const QColor& background) {
    // The quoted strings in order: the values line, the colours, the rows.
    QList<QByteArrayView> strings;
    for (qsizetype open = xpm.indexOf('"'); open >= 0;) {
        const qsizetype close = xpm.indexOf('"', open + 1);
        if (close < 0)
            return {};
        strings << QByteArrayView(xpm).sliced(open + 1, close - open - 1);
        open = xpm.indexOf('"', close + 1);
    }
    if (strings.isEmpty())
        return {};
    const QList<QByteArray> values = strings[0].toByteArray().simplified().split(' ');
    if (values.size() < 4 || values[3] != "1")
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
        const QList<QByteArray> words = strings[i].sliced(1).toByteArray().simplified().split(' ');
        const qsizetype key = words.indexOf("c");
        if (key < 0 || key + 1 >= words.size())
            return {};
        const QByteArray& value = words[key + 1];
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
