#include "ui/pictures/pictures.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "core/array.h"
#include "ui/deferredicon.h"
#include "ui/pictures/pixelart.h"
#include "ui/pictures/pixelart_xpm.h"

namespace zeka {
namespace {

constexpr int kQuestionMarkCode = 7;
constexpr int kIconFactors = 3;
constexpr int kLargestApplicationIconFactor = 16;
constexpr int kLargestOfferedIconFactor = 4;
constexpr QRgb kCursorBackground = qRgb(0x00, 0xFF, 0xFF);

using pixelart::Decoded;

constexpr std::array<pixelart::Picture, kImage1Count> kCells = {
    Decoded<xpm::cell00>(), Decoded<xpm::cell01>(), Decoded<xpm::cell02>(), Decoded<xpm::cell03>(),
    Decoded<xpm::cell04>(), Decoded<xpm::cell05>(), Decoded<xpm::cell06>(), Decoded<xpm::cell07>(),
    Decoded<xpm::cell08>(), Decoded<xpm::cell09>(), Decoded<xpm::cell10>(), Decoded<xpm::cell11>(),
    Decoded<xpm::cell12>(), Decoded<xpm::cell13>(), Decoded<xpm::cell14>(), Decoded<xpm::cell15>(),
    Decoded<xpm::cell16>(), Decoded<xpm::cell17>()};

// The cursor pictures: the drawings of codes 0..15 with their background symbol '.' in cyan.
template <const auto& Xpm>
constexpr pixelart::Picture OnCyan() {
    return Decoded<Xpm, kCursorBackground>();
}
constexpr std::array<pixelart::Picture, kImage1BCount> kCellsOnCyan = {
    OnCyan<xpm::cell00>(), OnCyan<xpm::cell01>(), OnCyan<xpm::cell02>(), OnCyan<xpm::cell03>(),
    OnCyan<xpm::cell04>(), OnCyan<xpm::cell05>(), OnCyan<xpm::cell06>(), OnCyan<xpm::cell07>(),
    OnCyan<xpm::cell08>(), OnCyan<xpm::cell09>(), OnCyan<xpm::cell10>(), OnCyan<xpm::cell11>(),
    OnCyan<xpm::cell12>(), OnCyan<xpm::cell13>(), OnCyan<xpm::cell14>(), OnCyan<xpm::cell15>()};

constexpr std::array<pixelart::Picture, kDirectionPictures> kDirections = {
    Decoded<xpm::dir1>(), Decoded<xpm::dir2>(), Decoded<xpm::dir3>(),
    Decoded<xpm::dir4>(), Decoded<xpm::dir5>(), Decoded<xpm::dir6>(),
    Decoded<xpm::dir7>(), Decoded<xpm::dir8>(), Decoded<xpm::dir9>()};

struct ToolbarEntry {
    QLatin1StringView Key;
    pixelart::Picture Picture;
};
constexpr std::array<ToolbarEntry, 15> kToolbarPictures = {{
    {QLatin1StringView("NewFile"), Decoded<xpm::tool_newfile>()},
    {QLatin1StringView("Load"), Decoded<xpm::tool_load>()},
    {QLatin1StringView("Save"), Decoded<xpm::tool_save>()},
    {QLatin1StringView("TextOut"), Decoded<xpm::tool_textout>()},
    {QLatin1StringView("htmlOut"), Decoded<xpm::tool_htmlout>()},
    {QLatin1StringView("RevField"), Decoded<xpm::tool_revfield>()},
    {QLatin1StringView("UpField"), Decoded<xpm::tool_upfield>()},
    {QLatin1StringView("DownField"), Decoded<xpm::tool_downfield>()},
    {QLatin1StringView("LeftField"), Decoded<xpm::tool_leftfield>()},
    {QLatin1StringView("RightField"), Decoded<xpm::tool_rightfield>()},
    {QLatin1StringView("CopyTo"), Decoded<xpm::tool_copyto>()},
    {QLatin1StringView("CopyFrom"), Decoded<xpm::tool_copyfrom>()},
    {QLatin1StringView("Exchange"), Decoded<xpm::tool_exchange>()},
    {QLatin1StringView("Test"), Decoded<xpm::tool_test>()},
    {QLatin1StringView("Solve"), Decoded<xpm::tool_solve>()},
}};

// The decoded pixels in a pixmap: the image only points at them, and the pixmap takes its
// format as it is (a copy is made only if someone draws on it).
QPixmap Load(const pixelart::Picture& picture) {
    const QImage image(
        reinterpret_cast<const uchar*>(picture.Pixels), picture.Width, picture.Height,
        picture.Width * static_cast<int>(sizeof(QRgb)),
        picture.Transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return QPixmap::fromImage(image);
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
        picture = Load(kCells[static_cast<std::size_t>(code)]);
    return picture;
}

const QPixmap& Pictures::Image1B(int code) {
    static const Array<QPixmap, kImage1BCount> pictures = [] {
        Array<QPixmap, kImage1BCount> result;
        for (int i = 0; i < kImage1BCount; ++i)
            result[i] = Load(kCellsOnCyan[static_cast<std::size_t>(i)]);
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
        picture = Load(kDirections[static_cast<std::size_t>(number - 1)]);
    return picture;
}

QPixmap Pictures::ToolbarPicture(const QString& key) {
    for (const ToolbarEntry& entry : kToolbarPictures) {
        if (key == entry.Key)
            return Load(entry.Picture);
    }
    return {};
}

QIcon Pictures::ApplicationIcon() {
    static const QIcon icon(new PixelArtIconEngine(Load(Decoded<xpm::icon>())));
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

// Each pixel of the row `from` written `Factor` times into `to`; a factor known while
// compiling, so that the copies are plain stores.
template <int Factor>
void RepeatRow(const QRgb* from, int width, QRgb* to) {
    for (int x = 0; x < width; ++x) {
        for (int copy = 0; copy < Factor; ++copy)
            *to++ = from[x];
    }
}

void RepeatRow(const QRgb* from, int width, QRgb* to, int factor) {
    switch (factor) {
        case 2:
            RepeatRow<2>(from, width, to);
            return;
        case 3:
            RepeatRow<3>(from, width, to);
            return;
        case 4:
            RepeatRow<4>(from, width, to);
            return;
        default:
            for (int x = 0; x < width; ++x)
                to = std::fill_n(to, factor, from[x]);
    }
}

// Every pixel of a 32-bit `drawing` repeated `factor` times each way, by hand: Qt's scaling
// goes through its general transformation, at many times the cost (a toolbar makes some
// thirty of these at start-up, the window icon three more).
QImage Repeated(const QImage& drawing, int factor) {
    const int width = drawing.width();
    const int height = drawing.height();
    QImage large(drawing.size() * factor, drawing.format());
    // One enlarged row, then copies of it, through the pixel memory itself: QImage's
    // scanLine() asks whether to detach at every call.
    const auto* from = drawing.constBits();
    auto* to = large.bits();
    const qsizetype fromLine = drawing.bytesPerLine();
    const qsizetype toLine = large.bytesPerLine();
    const auto rowBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(factor) * sizeof(QRgb);
    for (int y = 0; y < height; ++y, from += fromLine) {
        auto* row = to;
        RepeatRow(reinterpret_cast<const QRgb*>(from), width, reinterpret_cast<QRgb*>(row), factor);
        to += toLine;
        for (int copy = 1; copy < factor; ++copy, to += toLine)
            std::memcpy(to, row, rowBytes);
    }
    return large;
}

}  // namespace

QPixmap Enlarged(const QPixmap& picture, int factor) {
    if (factor <= 1 || picture.isNull())
        return picture;
    return QPixmap::fromImage(Repeated(ThirtyTwoBits(picture), factor));
}

namespace {

// The picture at 1x, with its 2x and 3x enlargements added when a request needs more
// pixels than the picture has: a toolbar on a screen of scale 1 never makes them.
class EnlargedOnDemandEngine final : public DeferredIconEngine {
  public:
    explicit EnlargedOnDemandEngine(const QPixmap& picture) : picture_(picture) {
        icon_.addPixmap(picture);
    }

    QIconEngine* clone() const override { return new EnlargedOnDemandEngine(*this); }

  protected:
    QIcon& IconFor(QSize pixels) override {
        if (!enlarged_ && (!pixels.isValid() || pixels.width() > picture_.width() ||
                           pixels.height() > picture_.height())) {
            enlarged_ = true;
            const QImage drawing = ThirtyTwoBits(picture_);
            for (int factor = 2; factor <= kIconFactors; ++factor)
                icon_.addPixmap(QPixmap::fromImage(Repeated(drawing, factor)));
        }
        return icon_;
    }

  private:
    QPixmap picture_;
    QIcon icon_;
    bool enlarged_ = false;
};

}  // namespace

QIcon PixelArtIcon(const QPixmap& picture) {
    if (picture.isNull()) {
        QIcon icon;
        icon.addPixmap(picture);
        return icon;
    }
    return QIcon(new EnlargedOnDemandEngine(picture));
}

}  // namespace zeka
