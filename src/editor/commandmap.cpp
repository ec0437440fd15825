// The menu bar, the toolbar, the label clicks and the read-only enabling of Form1.
#include <QAction>
#include <QHash>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>

#include "core/transforms.h"
#include "editor/mainwindow.h"
#include "editor/shortcutmenu.h"
#include "ui/clickablelabel.h"
#include "ui/pictures/pictures.h"
#include "ui/picturesurface.h"
#include "ui/shell.h"

namespace zeka {

namespace {

struct MenuItem {
    const char* Name;
    const char* Caption;  // "-" for a separator
    QKeySequence Shortcut;
    QKeySequence Extra = {};  // a second key beside the first, also shown in the menu
};

QAction* AddItem(QMenu* menu, const MenuItem& item) {
    if (QString::fromUtf8(item.Caption) == QLatin1String("-")) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(QString::fromUtf8(item.Name));
        return separator;
    }
    QAction* action = menu->addAction(QString::fromUtf8(item.Caption));
    action->setObjectName(QString::fromUtf8(item.Name));
    QList<QKeySequence> keys;
    for (const QKeySequence& key : {item.Shortcut, item.Extra}) {
        if (!key.isEmpty())
            keys << key;
    }
    action->setShortcuts(keys);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption,
               std::initializer_list<MenuItem> items) {
    auto* menu = new ShortcutMenu(QString::fromUtf8(caption), bar);
    bar->addMenu(menu);
    menu->setObjectName(QString::fromUtf8(name));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    for (const MenuItem& item : items)
        AddItem(menu, item);
    return menu;
}

QKeySequence Shift(Qt::Key key) {
    return QKeySequence(Qt::SHIFT | key);
}

// Keys that desktop programs share: they are not on the field's key table, and a
// letter with Ctrl that is (Ctrl+O) still reaches the field.
QKeySequence Ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

struct ToolbarEntry {
    const char* Key;  // nullptr for a separator
    const char* ToolTip;
    const char* MenuAction;  // the menu item whose command the button runs
};

constexpr std::array<ToolbarEntry, kToolbarPositions> kToolbar{{
    {nullptr, nullptr, nullptr},
    {"NewFile", "全もんだいの初期化", "mnuNewFile"},
    {"Load", "ロード", "mnuLoadFile"},
    {"Save", "上書きセーブ", "mnuSaveFile"},
    {"TextOut", "テキスト出力", "mnuTextOut"},
    {"htmlOut", "html出力", "mnuhtmlOut"},
    {nullptr, nullptr, nullptr},
    {"RevField", "フィールド反転", "mnuRevField"},
    {"UpField", "フィールド上シフト", "mnuUpField"},
    {"DownField", "フィールド下シフト", "mnuDownField"},
    {"LeftField", "フィールド左シフト", "mnuLeftField"},
    {"RightField", "フィールド右シフト", "mnuRightField"},
    {"CopyTo", "もんだい転送", "mnuCopyTo"},
    {"CopyFrom", "もんだい呼び出し", "mnuCopyFrom"},
    {"Exchange", "もんだい交換", "mnuExchange"},
    {nullptr, nullptr, nullptr},
    {"Test", "テスト実行", "mnuTest"},
}};

// Buttons after the seventeen positions above, for commands added to the menus.
constexpr std::array<ToolbarEntry, 1> kAddedToolbar{{
    {"Solve", "解を探す", "mnuSolve"},
}};

void AddToolbarButton(QToolBar* toolbar, const ToolbarEntry& entry) {
    const QString key = QString::fromUtf8(entry.Key);
    QAction* button = toolbar->addAction(PixelArtIcon(Pictures::ToolbarPicture(key)), key);
    button->setObjectName(QStringLiteral("Toolbar1_") + key);
    button->setProperty("Key", key);
    button->setToolTip(QString::fromUtf8(entry.ToolTip));
}

// The entry of a key, compared exactly, in table order; nullptr for an unknown key.
const ToolbarEntry* FindToolbarEntry(const QString& key) {
    for (const ToolbarEntry& entry : kToolbar) {
        if (entry.Key != nullptr && key == QString::fromUtf8(entry.Key))
            return &entry;
    }
    for (const ToolbarEntry& entry : kAddedToolbar) {
        if (key == QString::fromUtf8(entry.Key))
            return &entry;
    }
    return nullptr;
}

// Toolbar positions (from 1) that read-only mode disables: "Save" and "RevField".."Exchange".
bool DisabledWhenReadOnly(int position) {
    return position == 4 || (position >= 8 && position <= 15);
}

}  // namespace

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    AddMenu(bar, "mnuFileItem", "ファイル(&F)",
            {{"mnuNewFile", "全もんだいの初期化(&N)", {}},
             {"mnuLoadFile", "ロード(&O)...", Shift(Qt::Key_F5)},
             {"mnuSaveFile", "上書きセーブ(&S)", Shift(Qt::Key_F4), Ctrl(Qt::Key_S)},
             {"mnuRenameSave", "名前をつけてセーブ(&A)...",
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
             {"mnuReadOnly", "リードオンリー(&R)", {}},
             {"mnuSep11", "-", {}},
             {"mnuTextOut", "テキスト出力(&T)...", {}},
             {"mnuhtmlOut", "html出力(&H)...", {}},
             {"mnuSavePicture", "問題を画像で保存(&I)…", {}},
             {"mnuSep12", "-", {}},
             {"mnuSelQuest", "もんだい選択(&Q)...", QKeySequence(Qt::Key_F2)},
             {"mnuSep13", "-", {}},
             {"mnuEndItem", "おしまい(&X)", Ctrl(Qt::Key_Q)}});
    Action(QStringLiteral("mnuReadOnly"))->setCheckable(true);

    mnuEditItem_ = AddMenu(bar, "mnuEditItem", "エディット(&E)",
                           {{"mnuSetField", "フィールド(&F)", QKeySequence(Qt::Key_F3)},
                            {"mnuSetNextNupe", "NEXTぬぺ(&N)", QKeySequence(Qt::Key_F4)},
                            {"mnuSetRandomNupe", "ランダムぬぺ(&R)...", QKeySequence(Qt::Key_F5)},
                            {"mnuSetQuestType", "クリア条件(&Q)...", QKeySequence(Qt::Key_F6)},
                            {"mnuSetTe", "手数(&T)...", QKeySequence(Qt::Key_F7)},
                            {"mnuSetHint", "ヒント(&H)...", QKeySequence(Qt::Key_F9)},
                            {"mnuSep21", "-", {}},
                            {"mnuRevField", "フィールド反転(&M)", {}}});
    AddHistoryItems();
    QMenu* shift = mnuEditItem_->addMenu(QStringLiteral("フィールドシフト(&S)"));
    shift->setObjectName(QStringLiteral("mnuShiftField"));
    shift->menuAction()->setObjectName(QStringLiteral("mnuShiftField"));
    for (const MenuItem& item :
         {MenuItem{"mnuUpField", "上(&U)", {}}, MenuItem{"mnuDownField", "下(&D)", {}},
          MenuItem{"mnuLeftField", "左(&L)", {}}, MenuItem{"mnuRightField", "右(&R)", {}}}) {
        AddItem(shift, item);
    }
    for (const MenuItem& item :
         {MenuItem{"mnuSep22", "-", {}}, MenuItem{"mnuCopyTo", "もんだい転送...", {}},
          MenuItem{"mnuCopyFrom", "もんだい呼び出し...", {}},
          MenuItem{"mnuExchange", "もんだい交換...", {}}, MenuItem{"mnuSep23", "-", {}},
          MenuItem{"mnuInitQ", "このもんだいの初期化(&N)", Shift(Qt::Key_F9)},
          MenuItem{"mnuSep24", "-", {}}, MenuItem{"mnuCopyCode", "問題コードをコピー(&C)", {}},
          MenuItem{"mnuPasteCode", "問題コードを貼り付け(&P)", {}}}) {
        AddItem(mnuEditItem_, item);
    }

    AddMenu(bar, "mnuGoItem", "実行(&G)",
            {{"mnuTest", "テスト実行(&G)", QKeySequence(Qt::Key_F1)},
             {"mnuTrace", "トレース(&T)", Shift(Qt::Key_F7)},
             {"mnuSep31", "-", {}},
             // Ctrl+F: no key of the editors, and a shortcut before it reaches them.
             {"mnuSolve", "解を探す(&S)…", QKeySequence(Qt::CTRL | Qt::Key_F)},
             {"mnuCheckAll", "全問チェック(&K)…", {}},
             {"mnuGenerate", "問題を作る(&M)…", {}}});
    AddMenu(bar, "mnuSetteiItem", "設定(&S)",
            {{"mnuSetRule", "ルール(&R)...", Shift(Qt::Key_F8)},
             {"mnuOption", "オプション(&O)...", Shift(Qt::Key_F6)}});
    AddMenu(bar, "mnuHelpItem", "ヘルプ(&H)",
            {{"mnuHelp", "ＺＥＫＡヘルプ(&H)", {}},
             {"mnuSep51", "-", {}},
             {"mnuVersion", "バージョン情報(&A)", {}}});
}

void MainWindow::BuildToolbar() {
    toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    // The toolbar is always shown: no pop-up menu offers to hide it.
    toolbar1_->toggleViewAction()->setVisible(false);
    toolbar1_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar1_->setMovable(false);
    toolbar1_->setIconSize(QSize(kCellPixels, kCellPixels));
    toolbar1_->setVisible(false);  // start-up shows it
    for (const ToolbarEntry& entry : kToolbar) {
        if (entry.Key == nullptr) {
            toolbar1_->addSeparator();
            continue;
        }
        AddToolbarButton(toolbar1_, entry);
    }
    for (const ToolbarEntry& entry : kAddedToolbar)
        AddToolbarButton(toolbar1_, entry);
    connect(toolbar1_, &QToolBar::actionTriggered, this,
            [this](QAction* button) { RunToolbarKey(button->property("Key").toString()); });
}

void MainWindow::RunToolbarKey(const QString& key) {
    const ToolbarEntry* entry = FindToolbarEntry(key);
    if (entry == nullptr)
        return;
    if (key == QLatin1String("Save")) {
        SaveFileCommand(true);
    } else {
        Action(QString::fromUtf8(entry->MenuAction))->activate(QAction::Trigger);
    }
}

QAction* MainWindow::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

QAction* MainWindow::ToolbarButton(int position) const {
    const QList<QAction*> buttons = toolbar1_->actions();
    if (position < 1 || position > buttons.size())
        return nullptr;
    return buttons[position - 1];
}

void MainWindow::ApplyReadOnly() {
    const bool editable = !state_.ReadOnly;
    Action(QStringLiteral("mnuReadOnly"))->setChecked(state_.ReadOnly);
    // The items of a disabled menu are disabled too, so that their shortcuts do nothing.
    mnuEditItem_->menuAction()->setEnabled(editable);
    for (QAction* item : mnuEditItem_->findChildren<QAction*>()) {
        if (!item->isSeparator())
            item->setEnabled(editable);
    }
    UpdateHistoryItems();
    Action(QStringLiteral("mnuSaveFile"))->setEnabled(editable);
    Action(QStringLiteral("mnuRenameSave"))->setEnabled(editable);
    // The generator fills problems of the set: not in read-only mode.
    Action(QStringLiteral("mnuGenerate"))->setEnabled(editable);
    for (int position = 1; position <= kToolbarPositions; ++position) {
        if (DisabledWhenReadOnly(position))
            ToolbarButton(position)->setEnabled(editable);
    }
    // A surface that keeps the focus shows its cursor only while editing is allowed.
    if (pictureField_->hasFocus())
        ShowFieldCursor(editable);
    if (NextHasFocus()) {
        if (editable) {
            ShowEditableNextCursor();
        } else {
            HideNextCursor();
        }
    }
}

void MainWindow::UpdateTrace() {
    Action(QStringLiteral("mnuTrace"))->setEnabled(state_.TraceEnabled);
}

void MainWindow::ConnectCommands() {
    // The menu items by name, gathered in one pass: searching the whole window for each
    // costs more than the rest of the wiring. The names are unique in the window.
    const QList<QAction*> menuItems = menuBar()->findChildren<QAction*>();
    QHash<QString, QAction*> byName;
    byName.reserve(menuItems.size());
    for (QAction* item : menuItems) {
        if (!byName.contains(item->objectName()))
            byName.insert(item->objectName(), item);
    }
    auto on = [this, &byName](const char* name, auto command) {
        const QString objectName = QString::fromUtf8(name);
        QAction* action = byName.value(objectName);
        connect(action != nullptr ? action : Action(objectName), &QAction::triggered, this,
                command);
    };
    on("mnuNewFile", [this] { NewFileCommand(); });
    on("mnuLoadFile", [this] { LoadFileCommand(); });
    on("mnuSaveFile", [this] { SaveFileCommand(false); });
    on("mnuRenameSave", [this] { RenameSaveCommand(); });
    on("mnuReadOnly", [this] { ReadOnlyCommand(); });
    on("mnuSelQuest", [this] { SelectProblemCommand(); });
    on("mnuEndItem", [this] { close(); });
    on("mnuSetQuestType", [this] { SetQuestTypeCommand(); });
    on("mnuCopyTo", [this] { CopyToCommand(); });
    on("mnuCopyFrom", [this] { CopyFromCommand(); });
    on("mnuExchange", [this] { ExchangeCommand(); });
    on("mnuInitQ", [this] { InitProblemCommand(); });
    on("mnuSetField", [this] { SetFieldCommand(); });
    on("mnuSetNextNupe", [this] { SetNextNupeCommand(); });
    on("mnuSetRandomNupe", [this] { SetRandomNupeCommand(); });
    on("mnuSetTe", [this] { SetTeCommand(); });
    on("mnuSetHint", [this] { SetHintCommand(); });
    on("mnuRevField", [this] { TransformCommand(RevField, QStringLiteral("フィールド反転")); });
    on("mnuUpField", [this] { TransformCommand(UpField, QStringLiteral("上シフト")); });
    on("mnuDownField", [this] { TransformCommand(DownField, QStringLiteral("下シフト")); });
    on("mnuLeftField", [this] { TransformCommand(LeftField, QStringLiteral("左シフト")); });
    on("mnuRightField", [this] { TransformCommand(RightField, QStringLiteral("右シフト")); });
    on("mnuUndo", [this] { UndoCommand(); });
    on("mnuRedo", [this] { RedoCommand(); });
    on("mnuSetRule", [this] { SetRuleCommand(); });
    on("mnuCopyCode", [this] { CopyCodeCommand(); });
    on("mnuPasteCode", [this] { PasteCodeCommand(); });
    on("mnuSavePicture", [this] { SaveBoardPictureCommand(); });
    on("mnuTrace", [] {});  // the trace command shows nothing and changes nothing
    on("mnuHelp", [this] { ShowHelp(prompts_); });
    on("mnuVersion", [this] { ShowVersion(prompts_); });
    // mnuTest, mnuOption, mnuTextOut and mnuhtmlOut are connected by the application
    // to the play window, the options dialog and the export dialogs.
    // Any command ends a run of typed codes, so that the next code is a step of its own.
    for (QAction* action : menuItems)
        connect(action, &QAction::triggered, this, [this] { history_.BreakTyping(); });
    connect(toolbar1_, &QToolBar::actionTriggered, this, [this] { history_.BreakTyping(); });

    // The label clicks (left button) work in read-only mode too.
    const auto onClick = [this](ClickableLabel* label, void (MainWindow::*command)()) {
        connect(label, &ClickableLabel::Clicked, this, [this, command](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                (this->*command)();
        });
    };
    onClick(labelQNum_, &MainWindow::SelectProblemCommand);
    onClick(labelQuest_, &MainWindow::SetQuestTypeCommand);
    onClick(labelBest_, &MainWindow::SetTeCommand);
    onClick(labelLimit_, &MainWindow::SetTeCommand);
    onClick(labelHint_, &MainWindow::SetHintCommand);
    connect(hScrollQSel_, &QScrollBar::valueChanged, this, &MainWindow::OnProblemScrolled);

    // Each surface shows its cursor while it has the keyboard focus (not in read-only mode).
    // A press or move that hands over the focus draws the cursor at its new place itself.
    connect(pictureField_, &PictureSurface::FocusGained, this, [this] {
        if (!state_.ReadOnly && !takingFocus_)
            ShowFieldCursor(true);
    });
    connect(pictureField_, &PictureSurface::FocusLost, this, [this] { ShowFieldCursor(false); });
    for (PictureSurface* box : pictureNext_) {
        connect(box, &PictureSurface::FocusGained, this, [this] {
            if (!state_.ReadOnly && !takingFocus_)
                ShowEditableNextCursor();
        });
        connect(box, &PictureSurface::FocusLost, this, [this] { HideNextCursor(); });
    }
    ConnectEditing();
}

}  // namespace zeka
