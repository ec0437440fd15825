// Helpers shared by the dialog tests.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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

// Clicks a check box or option button on its indicator (a click beside a short caption
// in a wide column would miss it, as it would for a user).
inline void Tick(QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<QRadioButton*>(&button) != nullptr;
    const QRect indicator = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, indicator.center());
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
