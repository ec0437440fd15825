// Development tool (not a test): the yardstick of the editor's start-up time. A bare Qt 6
// main window with the editor's menus (same captions and shortcuts), a toolbar of
// eighteen 16 x 16 buttons and the main window's labels in the editor's label fonts
// (IPAGothic at 14 pixels, the two headings bold, the pair numbers at 16), and nothing
// else: no translations, no settings file, no pictures, no font looked for or measured.
// measure.sh times how long it and the editor take until their window is mapped.
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace {

using Item = std::pair<const char*, const char*>;  // caption ("-": separator), shortcut

// Adds a menu titled title to bar and fills it in the given order: a "-" caption becomes a
// separator, and any other caption becomes an action with the shortcuts read from the second
// string.
void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<Item> items) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    for (const Item& item : items) {
        // The comparison goes through QByteArrayView so that the bytes are compared, not the two
        // pointers.
        if (QByteArrayView(item.first) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.first));
        // listFromString splits on "; ", so "Shift+F4; Ctrl+S" gives the action two shortcuts, and
        // an empty string leaves it with none.
        action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(item.second)));
    }
}

// Returns a new label with no parent; the layout it is added to gives it to the widget that owns
// the layout. The TypeWriter hint and fixed pitch only steer font matching when IPAGothic is
// absent.
QLabel* Label(const char* text, int pixels = 14, bool bold = false) {
    auto* label = new QLabel(QString::fromUtf8(text));
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("まっさら - ZEKA"));
    QMenuBar* bar = window.menuBar();
    AddMenu(bar, "ファイル(&F)",
            {{"全もんだいの初期化(&N)", ""},
             {"ロード(&O)...", "Shift+F5"},
             {"上書きセーブ(&S)", "Shift+F4; Ctrl+S"},
             {"名前をつけてセーブ(&A)...", "Ctrl+Shift+S"},
             {"リードオンリー(&R)", ""},
             {"-", ""},
             {"テキスト出力(&T)...", ""},
             {"html出力(&H)...", ""},
             {"問題を画像で保存(&I)…", ""},
             {"-", ""},
             {"もんだい選択(&Q)...", "F2"},
             {"-", ""},
             {"おしまい(&X)", "Ctrl+Q"}});
    AddMenu(bar, "エディット(&E)",
            {{"元に戻す(&U)", "Ctrl+Z"},
             {"やり直し(&Y)", "Ctrl+Shift+Z"},
             {"-", ""},
             {"フィールド(&F)", "F3"},
             {"NEXTぬぺ(&N)", "F4"},
             {"ランダムぬぺ(&R)...", "F5"},
             {"クリア条件(&Q)...", "F6"},
             {"手数(&T)...", "F7"},
             {"ヒント(&H)...", "F9"},
             {"-", ""},
             {"フィールド反転(&M)", ""},
             {"-", ""},
             {"もんだい転送...", ""},
             {"もんだい呼び出し...", ""},
             {"もんだい交換...", ""},
             {"-", ""},
             {"このもんだいの初期化(&N)", "Shift+F9"},
             {"-", ""},
             {"問題コードをコピー(&C)", ""},
             {"問題コードを貼り付け(&P)", ""}});
    // The field-shift submenu, after the mirror item as in the editor.
    QMenu* edit = bar->actions()[1]->menu();
    // The edit menu is the parent of the submenu, so the submenu is freed with it.
    QMenu* shift = new QMenu(QString::fromUtf8("フィールドシフト(&S)"), edit);
    for (const char* caption : {"上(&U)", "下(&D)", "左(&L)", "右(&R)"})
        shift->addAction(QString::fromUtf8(caption));
    // Index 11 counts separators too: undo, redo, separator, five items, hint, separator and
    // mirror take indexes 0 to 10. The submenu therefore goes just before the separator that
    // follows the mirror item, and this index must change if items above it change.
    edit->insertMenu(edit->actions()[11], shift);
    AddMenu(bar, "実行(&G)",
            {{"テスト実行(&G)", "F1"},
             {"トレース(&T)", "Shift+F7"},
             {"-", ""},
             {"解を探す(&S)…", "Ctrl+F"},
             {"全問チェック(&K)…", ""}});
    AddMenu(bar, "設定(&S)", {{"ルール(&R)...", "Shift+F8"}, {"オプション(&O)...", "Shift+F6"}});
    AddMenu(bar, "ヘルプ(&H)", {{"ＺＥＫＡヘルプ(&H)", ""}, {"-", ""}, {"バージョン情報(&A)", ""}});

    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar1"));
    // A new QPixmap holds no set pixels, so it is filled. The one gray pixmap then serves every
    // button icon.
    QPixmap blank(16, 16);
    blank.fill(Qt::gray);
    // Positions 1, 7 and 16 become separators, so the eighteen positions give fifteen buttons.
    for (int position = 1; position <= 18; ++position) {
        if (position == 1 || position == 7 || position == 16)
            toolbar->addSeparator();
        else
            toolbar->addAction(QIcon(blank), QStringLiteral("ボタン"));
    }

    // The board has no parent until setCentralWidget, which hands it and everything in its layouts
    // to the window.
    auto* board = new QWidget;
    auto* outer = new QVBoxLayout(board);
    auto* top = new QHBoxLayout;
    top->addWidget(Label("もんだい  1", 14, true));
    top->addWidget(new QScrollBar(Qt::Horizontal));
    // With stretch factor 1, the conditions label takes the width the first label and the scroll
    // bar leave over.
    top->addWidget(Label("条件がありません", 14, true), 1);
    outer->addLayout(top);
    outer->addWidget(Label("ヒントなし"));
    auto* middle = new QHBoxLayout;
    auto* field = new QLabel;
    // The empty field label is fixed at 8 x 16 = 128 pixels wide and 15 x 16 = 240 high.
    field->setFixedSize(8 * 16, 15 * 16);
    middle->addWidget(field);
    auto* side = new QVBoxLayout;
    auto* moves = new QHBoxLayout;
    moves->addWidget(Label("最短  3手"));
    moves->addWidget(Label("制限  6手"));
    side->addLayout(moves);
    side->addWidget(Label(" 1  2  3  4  5  6  7  8", 16));
    side->addWidget(Label(" 9 10 11 12 13 14 15 16", 16));
    auto* counts = new QGridLayout;
    // Row 0 holds only this heading, in column 7, above the last column of question marks.
    counts->addWidget(Label("計"), 0, 7);
    const char* rows[] = {"フィールド", "ＮＥＸＴ", "計"};
    // Each of rows 1 to 3 gets its name in column 0 and a "?" in each of columns 1 to 7.
    for (int row = 1; row <= 3; ++row) {
        counts->addWidget(Label(rows[row - 1]), row, 0);
        for (int column = 1; column <= 7; ++column)
            counts->addWidget(Label("?"), row, column);
    }
    side->addLayout(counts);
    side->addWidget(Label("Ｌ"));
    side->addWidget(Label("Ｒ"));
    middle->addLayout(side);
    outer->addLayout(middle);
    window.setCentralWidget(board);
    // show only asks for the window; it is mapped once exec runs the event loop.
    window.show();
    return QApplication::exec();
}
