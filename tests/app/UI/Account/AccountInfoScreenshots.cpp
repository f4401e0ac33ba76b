// Screenshots of the account information dialog on a real X server (Xvfb): every page (the
// password page with a marked field) in English and Chinese, saved as PNG under the build
// folder's screenshots/ for a person to look at. Each shot is also checked for texts cut by the
// layout.

#include "AccountInfoTestSupport.h"

#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QStackedWidget>

using namespace accountinfotest;

namespace {

// Builds the folder from HX_BINARY_DIR, or from the current directory when that variable is unset.
// mkpath() makes missing parents and also succeeds when the folder exists, so every shot may call
// this.
QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Texts of the page in front that do not get the width they ask for.
QStringList CutTexts(QWidget* page)
{
    QStringList cut;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // isVisibleTo(page) asks whether the label would show if the page did, so labels hidden on
        // purpose are passed over. Wrapping labels are passed over too, because they may well be
        // narrower than their hint.
        if (label->isVisibleTo(page) && !label->wordWrap() && label->width() < label->sizeHint().width())
            cut << label->objectName();
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        // Buttons without text have nothing to cut.
        if (button->isVisibleTo(page) && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            cut << button->objectName();
    }
    return cut;
}

// The rows are plain widgets without click(), so a press and a release are sent by hand.
// sendEvent() delivers directly, so both are handled before this returns.
void OpenRow(const char* row)
{
    QWidget* frame = Find(row);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &release);
}

} // namespace

// Signs in once, then runs dialog() for each language on the one shared dialog. That is why every
// row must end on the texts it started with.
class AccountInfoScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.Start());
        QVERIFY(m_fixture.Reset("CN"));
        QVERIFY(m_fixture.SignIn("ann.lee@example.com", ""));
    }

    void dialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }

    void dialog()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Installed on top of the fixture's English translator. Qt asks the latest one first, so
        // English remains the fallback.
        QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
        Dialog()->RetranslateUi();
        Dialog()->setRegion(language == "zh_CN" ? QString::fromUtf8("中国大陆") : QString("Chinese Mainland"));
        Dialog()->RefreshUserInfo();
        QVERIFY(QTest::qWaitForWindowExposed(Dialog()));

        auto* stack = Find<QStackedWidget>("stackedWidget");
        const auto shoot = [&](const QString& name) {
            // Runs the event loop briefly, so that pending layout and paint work is done before
            // the grab.
            QTest::qWait(50);
            const QString path = ScreenshotFolder() + "/AccountInfo_" + name + "_" + language + ".png";
            // A failed check inside the lambda leaves just the lambda: the row is marked failed,
            // but the remaining pages are still shot.
            QVERIFY(Dialog()->grab().save(path));
            qInfo().noquote() << "saved" << path;
            const QStringList cut = CutTexts(stack->currentWidget());
            QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join(", ")));
        };
        shoot("overview");

        OpenRow("frameNickName");
        shoot("nickname");
        Find<QPushButton>("btnBack")->click();

        OpenRow("frameChgPasWd");
        Find<QLineEdit>("EditPassCurrChg")->setText(kPassword);
        // The weak new password is what gets the field marked when saving.
        Find<QLineEdit>("EditPasswordNewChg")->setText("weak");
        QTest::mouseClick(Find<QPushButton>("btnChgPassSave"), Qt::LeftButton);
        shoot("password");

        Find<QPushButton>("btnBack")->click();
        OpenRow("framePhoneNum");
        shoot("bind");

        Find<QPushButton>("btnBack")->click();
        OpenRow("frameDelAcc");
        shoot("delete");

        Dialog()->close();
        QCoreApplication::removeTranslator(&translator);
        Dialog()->RetranslateUi();
    }

private:
    Fixture m_fixture;
};

HX_QTEST_MAIN(AccountInfoScreenshots)
#include "AccountInfoScreenshots.moc"
