// Helpers shared by the dialog tests.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace zeka::test {

// The child named `name`; a missing control ends the test run with its name.
template <typename T>
T& Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no control named %s", name);
    return *child;
}

inline void Click(const QWidget& dialog, const char* name) {
    QTest::mouseClick(&Child<QPushButton>(dialog, name), Qt::LeftButton);
}

// The window frame that every dialog shares: named, captioned, modal, no close box,
// "OK" the default button and "ｷｬﾝｾﾙ" beside it.
inline void VerifyDialogFrame(const QDialog& dialog, const char* name, const QString& caption) {
    QCOMPARE(dialog.objectName(), QString::fromLatin1(name));
    QCOMPARE(dialog.windowTitle(), caption);
    QVERIFY(dialog.isModal());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(Child<QPushButton>(dialog, "Command1").text(), QStringLiteral("OK"));
    QVERIFY(Child<QPushButton>(dialog, "Command1").isDefault());
    QCOMPARE(Child<QPushButton>(dialog, "Command2").text(), QStringLiteral("ｷｬﾝｾﾙ"));
}

}  // namespace zeka::test
