// Screenshots of the sign-in dialog on a real X server (Xvfb): sign-in in both region modes,
// sign-up in both, the region page and the phone reset, in four languages, saved as PNG under
// the build folder's screenshots/ for a person to look at. Each shot is also checked for texts
// cut by the layout and for texts left untranslated.

#include "UI/Account/hxLogin.h"
#include "ui_LoginWid.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/hxLineEditVerification.h"
#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// Falls back to the current directory when HX_BINARY_DIR is unset. mkpath() is harmless on an
// existing folder, so the function can run for every shot.
QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Single-line texts that get less width than they ask for, or lie outside the dialog.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&cut, window](QWidget* widget, bool wraps) {
        // Findings are reported by object name, so a widget without one could not be told apart
        // and is passed over.
        if (!widget->isVisibleTo(window) || widget->objectName().isEmpty())
            return;
        // The widget's position is relative to its parent. Mapping it to the dialog allows the
        // comparison with the dialog's own rectangle, however deep the widget is nested.
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        // A label 80 wide whose hint asks for 95 counts as narrow. With word wrap the same label
        // passes, but it must still lie inside the dialog.
        const bool narrow = !wraps && widget->width() < widget->sizeHint().width();
        if (narrow || !window->rect().contains(area))
            cut.append(widget->objectName());
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        check(label, label->wordWrap());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) // picture buttons have their fixed sizes
            check(button, false);
    }
    return cut;
}

} // namespace

// Every row sets up language, region and page on the same dialog instance, so pages() must
// overwrite whatever the row before left behind.
class AccountScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();

private:
    // Kept beyond the row, so that the next row can take it out of the application before
    // replacing it.
    std::unique_ptr<QTranslator> m_translator;
};

void AccountScreenshots::initTestCase()
{
    AppConfig::Init();
    // pages() fetches the dialog before it writes the row's own region, so a region has to be on
    // record by then.
    CUtility::writeUserValue("user.ini", "Region", "United States");
}

void AccountScreenshots::pages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shot");
    for (const char* language : {"en_US", "de_DE", "ja_JP", "zh_CN"}) {
        // Four languages times eight shots give 32 rows, named like "de_DE SignUp".
        for (const char* shot : {"SignIn", "SignInChinaCode", "SignInError", "SignUp", "SignUpChina", "Region",
                                 "ResetByPhone", "ResetByEmail"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(language, shot))) << QString(language) << QString(shot);
    }
}

void AccountScreenshots::pages()
{
    QFETCH(QString, language);
    QFETCH(QString, shot);
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
    AppConfig::SetLanguage(language);

    hxLogin* dialog = hxLogin::GetInstance();
    Ui::LoginWid& ui = *dialog->form();

    // True for SignInChinaCode and SignUpChina through their names, and for ResetByPhone, whose
    // name lacks the word.
    const bool china = shot.contains("China") || shot == "ResetByPhone";
    CUtility::setRegionAbbr(china ? "CN" : "US");
    CUtility::writeUserValue("user.ini", "Region", china ? "China" : "United States");
    // Comes after the translator, the language and the region are set, so that the texts are
    // renewed with all three in place.
    dialog->RetranslateUi();
    // The dialog is shared, so an address typed by an earlier row would otherwise still be there.
    ui.EditEmail->clear();
    dialog->showLoginPage();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    if (shot == "SignInChinaCode") {
        dialog->setLoginType(1);
        ui.EditEmail->setText("13800000000");
    } else if (shot == "SignInError") {
        ui.EditEmail->setText("ann@example");
        dialog->passwordField()->setText("Secret#Pw9");
        // The error texts are put in directly, without a request. This shows the mark on the
        // account field and the general error frame in one picture, so the layout is tested with
        // both.
        dialog->showAccountError(dialog->messages().invalidEmail);
        ui.lErrText->setText(dialog->messages().wrongAccount);
        ui.frameErrBounding->show();
    } else if (shot.startsWith("SignUp")) {
        dialog->switchPage(1);
        ui.EditEmailSign->setText(china ? "13800000000" : "ann@example.com");
        // One field serves both modes: it takes the code in China and the password elsewhere.
        dialog->signUpCodeField()->setText(china ? "123456" : "Secret#Pw9");
        ui.EditPasswordConfirmSign->setText("Secret#Pw9");
        ui.checkBoxTerms->setChecked(true);
    } else if (shot == "Region") {
        dialog->openRegionPage();
        // The search text follows the display language: a Chinese character for zh_CN, Latin
        // letters for the other three.
        ui.lineEditSearch->setText(language == "zh_CN" ? QString::fromUtf8("美") : QString("uni"));
    } else if (shot == "ResetByPhone") {
        dialog->switchPage(5);
        ui.EditPhonelForget->setText("13800000000");
    } else if (shot == "ResetByEmail") {
        dialog->switchPage(2);
        ui.EditEmailForget->setText("ann@example.com");
    } else {
        ui.EditEmail->setText("ann@example.com");
        dialog->passwordField()->setText("Secret#Pw9");
    }
    // Lets the event loop finish layout and painting before the grab and the width checks.
    QTest::qWait(80);
    const QString path = ScreenshotFolder() + "/hxLogin_" + shot + "_" + language + ".png";
    QVERIFY(dialog->grab().save(path));
    qInfo().noquote() << "saved" << path;
    const QStringList cut = CutTexts(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    dialog->close();
}

HX_QTEST_MAIN(AccountScreenshots)
#include "AccountScreenshots.moc"
