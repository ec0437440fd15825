// Pictures stay pixel art at a whole scale factor: the main window rendered at scale 2
// (QT_SCALE_FACTOR=2, set by CTest) shows every source pixel of a label picture or a
// toolbar icon as a uniform 2 x 2 block of the same colour.
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "export/board/boardpicture.h"
#include "ui/pictures/pictures.h"
#include "ui/pictures/pixelart.h"
#include "windowtest.h"

using zeka::Pictures;
using zeka::test::Editor;

namespace {

// The whole scale factor every comparison here assumes; WindowIsDrawnAtScaleTwo checks that the
// window really reports it, so a failure there explains failures in the other tests.
constexpr int kScale = 2;

// Where the first differing pixel is, or an empty text when `shown` at (x, y) is `picture`
// enlarged by kScale with nearest-neighbour sampling.
QString CompareEnlarged(const QImage& shown, QPoint at, const QPixmap& picture) {
    // ARGB32 gives unpremultiplied colours with alpha from pixel(), the same format Render
    // produces, so `want` and `got` can be compared as plain QRgb values.
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb want = source.pixel(x, y);
            if (qAlpha(want) == 0)
                continue;  // transparent: whatever lies behind
            // Each opaque source pixel covers a kScale x kScale block of device pixels, e.g.
            // source (3, 1) with `at` = (10, 20) covers (16..17, 22..23).
            for (int dy = 0; dy < kScale; ++dy) {
                for (int dx = 0; dx < kScale; ++dx) {
                    const QPoint p(at.x() + x * kScale + dx, at.y() + y * kScale + dy);
                    // No bounds check is made here, so callers must pass an `at` where the whole
                    // enlarged picture lies inside `shown`; the toolbar search keeps to this
                    // through its loop limits.
                    const QRgb got = shown.pixel(p);
                    // The match must be exact, alpha included, so a partly transparent source
                    // pixel has to appear exactly as it is stored, not blended with what lies
                    // behind it.
                    if (got != want) {
                        // The first mismatch ends the whole search, and both colours print as
                        // eight hex digits with alpha first.
                        return QStringLiteral("source (%1, %2) is #%3, shown (%4, %5) is #%6")
                            .arg(x)
                            .arg(y)
                            .arg(want, 8, 16, QLatin1Char('0'))
                            .arg(p.x())
                            .arg(p.y())
                            .arg(got, 8, 16, QLatin1Char('0'));
                    }
                }
            }
        }
    }
    // An empty text means every opaque source pixel matched its whole block.
    return {};
}

// The window drawn at device pixels, and where `widget`'s pixmap starts in it.
QImage Render(QWidget* window) {
    // grab() renders at the widget's device pixel ratio, so at scale 2 the image has twice the
    // logical width and height.
    const QPixmap shot = window->grab();
    return shot.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Places the pixmap's logical size in the label's contents rect by the label's alignment, maps
// that corner to window coordinates and scales it to device pixels, e.g. a 16 x 16 pixmap centred
// in a 20 x 20 contents rect starts at (2, 2); with the label at (100, 50) in the window the
// result is (204, 104).
QPoint PictureOrigin(const QLabel* label, QWidget* window) {
    // deviceIndependentSize divides the pixel size by the pixmap's own ratio, so a picture made at
    // ratio 1 keeps its pixel size as its logical size.
    const QSize size = label->pixmap().deviceIndependentSize().toSize();
    const QRect placed =
        QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, label->contentsRect());
    // mapTo works in logical coordinates, so the multiplication by kScale must come after it.
    return label->mapTo(window, placed.topLeft()) * kScale;
}

}  // namespace

// Each slot builds its own Editor, so no window state carries from one test to the next.
class CrispPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void WindowIsDrawnAtScaleTwo() {
        Editor editor;
        editor.Window->show();
        // The window must be exposed on a screen before its ratio and its grabs are checked.
        QVERIFY(QTest::qWaitForWindowExposed(editor.Window.get()));
        QCOMPARE(editor.Window->devicePixelRatio(), qreal(kScale));
        QCOMPARE(editor.Window->grab().devicePixelRatio(), qreal(kScale));
    }

    // Each row pairs a label's object name with the code whose Pictures::Image1 picture that label
    // must show.
    void LabelPicturesAreEnlargedByWholePixels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("code");
        QTest::newRow("palette red") << "Image1_1" << 1;
        QTest::newRow("palette hard") << "Image1_9" << 9;
        QTest::newRow("random colour") << "Image2_2" << 3;
        QTest::newRow("count heading") << "Image3_5" << 8;
    }
    void LabelPicturesAreEnlargedByWholePixels() {
        QFETCH(QString, label);
        QFETCH(int, code);
        Editor editor;
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.Window.get()));
        // A missing label fails only this row instead of dereferencing null below.
        auto* picture = editor.Window->findChild<QLabel*>(label);
        QVERIFY(picture != nullptr);
        const QImage shown = Render(editor.Window.get());
        // The comparison runs on the grab of the whole window, so another widget covering the
        // picture or clipping it would show up as a difference.
        const QString difference = CompareEnlarged(
            shown, PictureOrigin(picture, editor.Window.get()), Pictures::Image1(code));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void ToolbarIconsAreEnlargedByWholePixels() {
        Editor editor;
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.Window.get()));
        auto* toolbar = editor.Window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QAction* save = editor.Window->Action(QStringLiteral("Toolbar1_Save"));
        // The cast yields null if the toolbar made something other than a tool button for the Save
        // action, which the next check reports.
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(save));
        QVERIFY(button != nullptr);
        // The toolbar asks for 16 x 16 logical icons, which at scale 2 are drawn into 32 x 32
        // device pixels.
        QCOMPARE(toolbar->iconSize(), QSize(16, 16));
        // Where the style puts the icon inside the button is its own business: the
        // enlarged picture must appear somewhere in it.
        const QImage shown = Render(button);
        const QPixmap picture = Pictures::ToolbarPicture(QStringLiteral("Save"));
        bool found = false;
        // Tries every top-left at which the enlarged picture fits, e.g. a 16 x 16 picture (32 x 32
        // enlarged) in a 40 x 36 grab gives 9 x 5 positions; `!found` stops both loops at the
        // first match.
        for (int y = 0; !found && y + picture.height() * kScale <= shown.height(); ++y) {
            for (int x = 0; !found && x + picture.width() * kScale <= shown.width(); ++x)
                found = CompareEnlarged(shown, QPoint(x, y), picture).isEmpty();
        }
        QVERIFY2(found, "the enlarged toolbar picture is nowhere in the button");
    }

    // "問題を画像で保存…" on a window of scale 2 saves the picture at scale 2, and its
    // field and next boxes are, pixel for pixel, what the window shows at device pixels.
    void BoardPictureTakesTheWindowsScale() {
        Editor editor;
        // A red cell, a garbage cell, a blue next cell and a limit of 2 give the field and next
        // surfaces something to compare besides background.
        zeka::Problem& problem = editor.State.Current();
        problem.Field[static_cast<std::size_t>(zeka::FieldIndex(14, 1))] = zeka::Cell::Red;
        problem.Field[static_cast<std::size_t>(zeka::FieldIndex(14, 2))] = zeka::Cell::Garbage;
        problem.Next[0] = zeka::Cell::Blue;
        problem.Limit = 2;
        editor.Window->PutQuest();
        editor.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.Window.get()));
        editor.Window->findChild<QWidget*>(QStringLiteral("HScrollQSel"))->setFocus();

        const QString path = editor.Path(QStringLiteral("board.png"));
        zeka::FileDialogResult answer;
        answer.Outcome = zeka::FileDialogOutcome::Accepted;
        answer.Path = path;
        // The queued answer accepts the save dialog with `path`, so triggering the action writes
        // the file without a real file dialog.
        editor.Prompts.FileAnswers.push_back(answer);
        editor.Window->Action(QStringLiteral("mnuSavePicture"))->trigger();
        // An empty message list means the save reported no error.
        QVERIFY(editor.Prompts.Messages.empty());
        QImage picture;
        QVERIFY(picture.load(path, "PNG"));
        const zeka::BoardLayout& layout = zeka::BoardPictureLayout();
        // The saved picture is the board layout's logical size times kScale, i.e. it was drawn at
        // the window's ratio.
        QCOMPARE(picture.size(), QSize(layout.Width, layout.Height) * kScale);

        // Each window surface is paired with its top-left in the layout's logical coordinates.
        const struct {
            QString Surface;
            zeka::BoardPoint At;
        } surfaces[] = {{QStringLiteral("PictureField"), layout.Field},
                        {QStringLiteral("PictureNext_0"), layout.Next[0]},
                        {QStringLiteral("PictureNext_1"), layout.Next[1]}};
        for (const auto& surface : surfaces) {
            // RGB32 drops alpha on both sides, so only the drawn colours take part in the
            // comparison.
            const QImage shown = editor.Surface(surface.Surface)
                                     ->grab()
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            // The crop starts at the surface's logical position times kScale and takes the grab's
            // device-pixel size.
            const QImage saved = picture
                                     .copy(surface.At.X * kScale, surface.At.Y * kScale,
                                           shown.width(), shown.height())
                                     .convertToFormat(QImage::Format_RGB32);
            // Confirms the grab really is at device pixels; otherwise the crop above would not
            // line up with the saved picture.
            QCOMPARE(shown.width(), editor.Surface(surface.Surface)->width() * kScale);
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    // The first differing pixel fails the test with the surface name and its
                    // device coordinates.
                    if (shown.pixel(x, y) != saved.pixel(x, y)) {
                        QFAIL(qPrintable(QStringLiteral("%1 differs at %2, %3")
                                             .arg(surface.Surface)
                                             .arg(x)
                                             .arg(y)));
                    }
                }
            }
        }
    }

    // The window icon and the icons installed for the desktop are the same 16 x 16 drawing
    // repeated by whole pixels, filling the square at every size.
    void IconsAreTheDrawingEnlarged() {
        // Asking at ratio 1.0 makes the pixel size equal the requested size.
        const QIcon icon = Pictures::ApplicationIcon();
        const QImage drawing = icon.pixmap(QSize(16, 16), 1.0).toImage();
        QCOMPARE(drawing.size(), QSize(16, 16));
        for (int size : {16, 32, 48, 64, 128, 256}) {
            // QImage::scaled defaults to Qt::IgnoreAspectRatio and Qt::FastTransformation, i.e.
            // nearest-neighbour: at 48 each drawing pixel becomes a 3 x 3 block, and at 16 the
            // expected image is the drawing itself.
            const QImage expected =
                drawing.scaled(size, size).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.pixmap(QSize(size, size), 1.0)
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32),
                     expected);
            // One packaged file per size; a file that cannot be read gives a null image, which
            // fails the comparison below.
            const QImage installed(
                QStringLiteral(ZEKA_PACKAGING_DIR "/icons/org.zeka.Zeka-%1.png").arg(size));
            QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), expected);
        }
    }

    // Every picture the program shows is what Qt's own XPM reader reads from its file, and
    // the cursor pictures are the drawings with cyan for '.' (the two walls exchanged).
    void PicturesAreTheirFilesAsQtReadsThem() {
        const QString folder = QStringLiteral(ZEKA_PICTURES_DIR "/");
        // Returns a null image when the file cannot be opened; with `onCyan` the colour line for
        // '.' is rewritten from white to cyan before Qt decodes the text.
        const auto byQt = [&](const QString& name, bool onCyan = false) {
            QFile file(folder + name + QStringLiteral(".xpm"));
            if (!file.open(QIODevice::ReadOnly))
                return QImage();
            QByteArray text = file.readAll();
            if (onCyan)
                text.replace("\". c #FFFFFF\"", "\". c #00FFFF\"");
            QImage image;
            image.loadFromData(text, "XPM");
            return image;
        };
        QMap<QString, QPixmap> shown;
        // File names are zero-padded to two digits, e.g. code 7 is "cell07".
        for (int code = 0; code < zeka::kImage1Count; ++code)
            shown[QStringLiteral("cell%1").arg(code, 2, 10, QLatin1Char('0'))] =
                Pictures::Image1(code);
        for (int number = 1; number <= zeka::kDirectionPictures; ++number)
            shown[QStringLiteral("dir%1").arg(number)] = Pictures::ImageListDir(number);
        // Toolbar keys map to lower-case file names, e.g. "htmlOut" to "tool_htmlout".
        for (const char* key :
             {"NewFile", "Load", "Save", "TextOut", "htmlOut", "RevField", "UpField", "DownField",
              "LeftField", "RightField", "CopyTo", "CopyFrom", "Exchange", "Test", "Solve"}) {
            const QString name = QString::fromLatin1(key);
            shown[QStringLiteral("tool_") + name.toLower()] = Pictures::ToolbarPicture(name);
        }
        shown[QStringLiteral("icon")] = Pictures::ApplicationIcon().pixmap(QSize(16, 16), 1.0);
        // No picture file is left out.
        QCOMPARE(QDir(folder).entryList({"*.xpm"}, QDir::Files),
                 QStringList(shown.keys()).replaceInStrings(QRegularExpression("$"), ".xpm"));
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const QImage expected = byQt(it.key());
            QVERIFY2(!expected.isNull(), qPrintable(it.key()));
            const QImage ours = it.value().toImage();
            // Both sides are converted to ARGB32 so a difference of storage format alone does not
            // fail the check.
            QVERIFY2(ours.convertToFormat(QImage::Format_ARGB32) ==
                         expected.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(it.key()));
            // Conversion hides whether an image had alpha at all, so that is checked separately.
            QVERIFY2(ours.hasAlphaChannel() == expected.hasAlphaChannel(), qPrintable(it.key()));
        }
        for (int code = 0; code < zeka::kImage1BCount; ++code) {
            // Codes 14 and 15 read each other's files; every other code reads its own zero-padded
            // name.
            const QString name = code == 14 ? QStringLiteral("cell15")
                                 : code == 15
                                     ? QStringLiteral("cell14")
                                     : QStringLiteral("cell%1").arg(code, 2, 10, QLatin1Char('0'));
            // Only codes below 14 are compared with the cyan substitution; codes 14 and up read
            // their file unchanged.
            const QImage expected = byQt(name, code < 14);
            QVERIFY(!expected.isNull());
            QVERIFY2(Pictures::Image1B(code).toImage().convertToFormat(QImage::Format_ARGB32) ==
                         expected.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(QString::number(code)));
        }
    }

    // A toolbar icon answers as an icon holding the picture at 1x, 2x and 3x (each pixel
    // repeated), whatever size, scale and mode it is asked for.
    void ToolbarIconsHoldThePictureEnlarged() {
        for (const char* key : {"NewFile", "Test", "Solve"}) {
            const QPixmap picture = Pictures::ToolbarPicture(QString::fromLatin1(key));
            QIcon expected;
            // The reference icon holds the picture at 1x, 2x and 3x, each made with
            // FastTransformation so every pixel becomes a whole block; QIcon picks among these for
            // each request.
            for (int factor = 1; factor <= 3; ++factor)
                expected.addPixmap(picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation));
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                for (const int pixels : {8, 16, 20, 32, 48, 64}) {
                    // A new icon each time, so that no earlier request made its enlargements.
                    const QIcon icon = zeka::PixelArtIcon(picture);
                    const QSize size(pixels, pixels);
                    // actualSize shows which held size the icon chooses for a request, so both
                    // icons must choose alike for every mode and size.
                    QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
                    for (const qreal scale : {1.0, 2.0, 3.0}) {
                        // A fresh icon for each scale as well, for the same reason as above.
                        const QPixmap ours = zeka::PixelArtIcon(picture).pixmap(size, scale, mode);
                        const QPixmap want = expected.pixmap(size, scale, mode);
                        // The ratio is checked on its own, apart from the pixel contents compared
                        // next.
                        QCOMPARE(ours.devicePixelRatio(), want.devicePixelRatio());
                        QVERIFY2(
                            ours.toImage() == want.toImage(),
                            qPrintable(
                                QStringLiteral("%1 %2 px at %3").arg(key).arg(pixels).arg(scale)));
                    }
                }
            }
            // availableSizes lists the held pixmaps, so the pixel-art icon must hold exactly the
            // three enlargements.
            QCOMPARE(zeka::PixelArtIcon(picture).availableSizes(), expected.availableSizes());
        }
    }

    // The decoder reads words parted by several spaces or tabs, and other keys before the
    // colour, as Qt's own reader reads them.
    void SpacedPixelArtDecodesAsQtReadsIt() {
        // XPM lines: a header of width, height, colour count and characters per pixel, two colour
        // lines (the first with an extra "s" key before "c"), then one pixel row; words are parted
        // by runs of spaces and tabs.
        static constexpr const char* kSpaced[] = {"  2\t1  2 1 ", ".\ts x  c #102030",
                                                  "#\tc\tNone ", ".#"};
        // The same lines are wrapped in an XPM C array so that Qt reads exactly what Decoded
        // reads.
        QByteArray text("/* XPM */\nstatic const char* x[] = {");
        for (const char* line : kSpaced)
            text += QByteArray("\"") + line + "\", ";
        text += "};\n";
        QImage byQt;
        QVERIFY(byQt.loadFromData(text, "XPM"));
        // Decoded runs at compile time on the same array of lines.
        constexpr zeka::pixelart::Picture ours = zeka::pixelart::Decoded<kSpaced>();
        QCOMPARE(ours.Width, 2);
        QCOMPARE(ours.Height, 1);
        // The colour None makes the decoded picture transparent.
        QVERIFY(ours.Transparent);
        // The QImage wraps the decoded buffer as premultiplied ARGB32 without copying it.
        const QImage image(reinterpret_cast<const uchar*>(ours.Pixels), ours.Width, ours.Height,
                           QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 byQt.convertToFormat(QImage::Format_ARGB32));
    }
};

// QTEST_MAIN creates the application object, which the widgets need, and then runs every private
// slot.
QTEST_MAIN(CrispPicturesTest)
#include "crisppictures_test.moc"
