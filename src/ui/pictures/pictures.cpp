#include "ui/pictures/pictures.h"

#include <QFile>
#include <QHash>
#include <array>

#include "core/array.h"

namespace zeka {
namespace {

constexpr int kQuestionMarkCode = 7;
constexpr int kIconFactors = 3;
constexpr std::array<int, 6> kApplicationIconFactors{1, 2, 3, 4, 8, 16};

QString CellResource(int code) {
    return QStringLiteral(":/pictures/cell%1.xpm").arg(code, 2, 10, QLatin1Char('0'));
}

QPixmap Load(const QString& resource) {
    QPixmap pixmap(resource, "XPM");
    Q_ASSERT(!pixmap.isNull());
    return pixmap;
}

// The cursor picture: the drawing of `code` with its background symbol '.' in cyan.
QPixmap LoadOnCyan(int code) {
    QFile file(CellResource(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    text.replace("\". c #FFFFFF\"", "\". c #00FFFF\"");
    QPixmap pixmap;
    pixmap.loadFromData(text, "XPM");
    return pixmap;
}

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
    const QPixmap drawing = Load(QStringLiteral(":/pictures/icon.xpm"));
    QIcon icon;
    for (int factor : kApplicationIconFactors)
        icon.addPixmap(Enlarged(drawing, factor));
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

}  // namespace zeka
