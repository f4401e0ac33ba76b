// The recording's usage agreement: Confirm only while "I have read" is ticked, Cancel and Escape
// reject, the remember box is read after the run, and without a parent it stays on top.

#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrLicenseView.h"

#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

namespace {

// Looks a button up by object name. findChild returns null when no child has that name, and
// windowAndTexts relies on this to check that a button is absent.
QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(name);
}

QCheckBox* Box(QWidget* dialog, const char* name)
{
    return dialog->findChild<QCheckBox*>(name);
}

} // namespace

// Every test builds its own dialog and drives it by clicks and keys on children found by object
// name, so renaming a widget in the form breaks these tests.
class AsrLicenseViewTest : public QObject {
    Q_OBJECT
private slots:
    void confirmOnlyWhileHaveReadIsTicked();
    void results_data();
    void results();
    void windowAndTexts();
};

void AsrLicenseViewTest::confirmOnlyWhileHaveReadIsTicked()
{
    QWidget page;
    AsrLicenseView view(&page);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPushButton* confirm = Button(&view, "btnConfirm");
    QVERIFY(!confirm->isEnabled());
    QSignalSpy finished(&view, &QDialog::finished);
    // The spy is connected before this click so that a dialog closing on it would be recorded. A
    // disabled button ignores the mouse, so nothing may arrive.
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(finished.isEmpty());
    QVERIFY(!view.IsAgreed());

    QTest::mouseClick(Box(&view, "checkBoxHaveRead"), Qt::LeftButton);
    QVERIFY(view.IsAgreed());
    QVERIFY(confirm->isEnabled());
    // The second click unticks the box, so Confirm has to follow the box both ways and not just
    // unlock once.
    QTest::mouseClick(Box(&view, "checkBoxHaveRead"), Qt::LeftButton);
    QVERIFY(!confirm->isEnabled());
}

// The expected results are QDialog's own codes, 1 for accepted and 0 for rejected. Cancel is
// paired with a ticked remember box to show that rejecting does not clear it.
void AsrLicenseViewTest::results_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("result");
    QTest::newRow("Confirm, remembered") << "confirm" << true << 1;
    QTest::newRow("Confirm, not remembered") << "confirm" << false << 1;
    QTest::newRow("Cancel") << "cancel" << true << 0;
    QTest::newRow("Escape") << "escape" << false << 0;
}

void AsrLicenseViewTest::results()
{
    QFETCH(QString, how);
    QFETCH(bool, remember);
    QFETCH(int, result);
    QWidget page;
    AsrLicenseView view(&page);
    // exec() blocks until the dialog ends, so the input is queued first. The zero timer fires once
    // exec() runs its event loop, and the locals captured by reference are still alive then.
    QTimer::singleShot(0, &view, [&] {
        QTest::mouseClick(Box(&view, "checkBoxHaveRead"), Qt::LeftButton);
        // A row with remember false leaves the box alone and later expects false, so the box has
        // to start unticked.
        if (remember)
            QTest::mouseClick(Box(&view, "checkBoxRemberMyOption"), Qt::LeftButton);
        if (how == "confirm")
            QTest::mouseClick(Button(&view, "btnConfirm"), Qt::LeftButton);
        else if (how == "cancel")
            QTest::mouseClick(Button(&view, "WhiteButton"), Qt::LeftButton);
        else
            QTest::keyClick(&view, Qt::Key_Escape);
    });
    QCOMPARE(view.exec(), result);
    QCOMPARE(view.IsRememberChecked(), remember);
}

void AsrLicenseViewTest::windowAndTexts()
{
    AsrLicenseView alone;
    QVERIFY(alone.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(alone.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(alone.maximumSize(), QSize(754, 454));
    // The reject button goes by the object name WhiteButton, as results() uses it, and no button
    // is called btnCancel.
    QVERIFY(!Button(&alone, "btnCancel"));
    QVERIFY(alone.findChild<QTextEdit*>("textEdit")->toPlainText().startsWith("User, and not Tolvar, is solely"));
    QWidget page;
    AsrLicenseView child(&page);
    QVERIFY(!child.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // A language change sets the agreement in the new language; the rest keeps its texts.
    QTranslator german;
    QVERIFY(german.load(":/Language/Helmix_de_DE.qm"));
    QCoreApplication::installTranslator(&german);
    // Installing a translator only posts the language change to the top-level windows, so the
    // events have to run before the text is read.
    QCoreApplication::processEvents();
    const QString text = child.findChild<QTextEdit*>("textEdit")->toPlainText();
    QVERIFY2(!text.startsWith("User, and not Tolvar"), qPrintable(text));
    QCOMPARE(Box(&child, "checkBoxHaveRead")->text(),
             QString("I have read and understood the terms and want to use the recording function."));
    QCoreApplication::removeTranslator(&german);
}

HX_QTEST_MAIN(AsrLicenseViewTest)
#include "AsrLicenseViewTest.moc"
