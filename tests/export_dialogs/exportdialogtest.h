// What the export dialog tests share: scripted prompts (fakeprompts.h), the hand-made fixtures of
// the export tests, and the named controls (whole-file reads from testsupport.h).
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/appstate.h"
#include "core/problemfile.h"
#include "core/settings.h"
#include "dialogtest.h"
#include "fakeprompts.h"
#include "testsupport.h"
#include "ui/dialogframe.h"
#include "ui/prompts.h"

namespace zeka::test {

// A file of the zeka-cli export fixtures: small.zeq (problem 1 drawn, the rest blank),
// options.cfg (export options, some out of range) and the hand-written exports of both.
inline std::string Fixture(const std::string& name) {
    return std::string(ZEKA_TEST_DATA_DIR) + "/export-cli/" + name;
}

// The state after loading small.zeq and reading options.cfg.
inline void LoadFixtureState(AppState& state) {
    if (ReadProblemFile(Fixture("small.zeq"), state.Rules, state.Problems).Status !=
            ProblemFileStatus::Loaded ||
        ReadSettings(Fixture("options.cfg"), state.Rules, state.Settings) !=
            SettingsReadStatus::Loaded) {
        qFatal("the export fixtures cannot be read");
    }
}

inline std::string Path(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(QString::fromLatin1(name)).toStdString();
}

inline QLineEdit& Entry(const QWidget& dialog, const char* array, int index) {
    return Child<QLineEdit>(dialog,
                            ControlName(QString::fromLatin1(array), index).toLatin1().constData());
}

inline QRadioButton& Option(const QWidget& dialog, const char* array, int index) {
    return Child<QRadioButton>(
        dialog, ControlName(QString::fromLatin1(array), index).toLatin1().constData());
}

// A control's objectName and the caption it must show.
struct NamedCaption {
    const char* Name;
    const char* Caption;
};

// Each named label or button shows its caption as its text, each frame as its title.
template <typename Control>
void VerifyCaptions(const QWidget& dialog, std::span<const NamedCaption> captions) {
    for (const NamedCaption& expected : captions) {
        const Control& control = Child<Control>(dialog, expected.Name);
        QString shown;
        if constexpr (std::is_base_of_v<QGroupBox, Control>)
            shown = control.title();
        else
            shown = control.text();
        QVERIFY2(shown == QString::fromUtf8(expected.Caption),
                 qPrintable(QStringLiteral("%1 shows \"%2\", not \"%3\"")
                                .arg(QString::fromLatin1(expected.Name), shown,
                                     QString::fromUtf8(expected.Caption))));
    }
}

// Types `text` character by character as key presses that carry the character (QTest's
// keyClicks knows only ASCII keys).
inline void Type(QWidget& widget, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &release);
    }
}

// Replaces an entry's text as a user would: select all, delete, type.
inline void Retype(QLineEdit& entry, const QString& text) {
    entry.selectAll();
    QTest::keyClick(&entry, Qt::Key_Delete);
    Type(entry, text);
}

// The frame of both export dialogs: named, captioned, modal, no close box, "出力" the
// default button and "ｷｬﾝｾﾙ" beside it, the two buttons last in the Tab order.
inline void VerifyExportDialogFrame(const QDialog& dialog, const char* name,
                                    const QString& caption) {
    QCOMPARE(dialog.objectName(), QString::fromLatin1(name));
    QCOMPARE(dialog.windowTitle(), caption);
    QVERIFY(dialog.isModal());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(Child<QPushButton>(dialog, "Command1").text(), QStringLiteral("出力"));
    QVERIFY(Child<QPushButton>(dialog, "Command1").isDefault());
    QCOMPARE(Child<QPushButton>(dialog, "Command2").text(), QStringLiteral("ｷｬﾝｾﾙ"));
    QCOMPARE(Child<QPushButton>(dialog, "Command3").text(), QStringLiteral("参照..."));

    QStringList tabOrder;
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder << widget->objectName();
    }
    QVERIFY(tabOrder.size() > 2);
    QCOMPARE(tabOrder.mid(tabOrder.size() - 2),
             (QStringList{QStringLiteral("Command1"), QStringLiteral("Command2")}));
}

}  // namespace zeka::test
