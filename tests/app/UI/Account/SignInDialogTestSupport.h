#pragma once
// The shared fixture of the sign-in dialog tests: the fake cloud with its account service, the
// core's links, the dialog (the program's one instance) shown on its sign-in page before each
// test, and helpers to answer modal boxes and read the dialog's notices, toasts and error rows.

#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"
#include "ui_LoginWid.h"

#include "../../Controls/KitTestSupport.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXToastControl.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "WebApi/ServiceHosts.h"
#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

#include <atomic>
#include <memory>

namespace signintest {

inline const char* kPassword = "Secret#Pw9";

inline void Remember(const QString& key, const QString& value, bool scrambled = true)
{
    QVERIFY(CUtility::writeUserValue("user.ini", key, scrambled ? CUtility::encryptText(value) : value));
}

// Clicks the button whose text is given in the modal box once it is open.
inline void AnswerBox(const QString& buttonText)
{
    kittest::WhenModal(
        [buttonText](QWidget* box) {
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                if (button->text() == buttonText && button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            QFAIL(qPrintable("no button " + buttonText));
        },
        hxLogin::GetInstance());
}

inline QStringList LabelTexts(QWidget* box)
{
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

class Fixture {
public:
    hxLogin* Dialog() { return hxLogin::GetInstance(); }
    Ui::LoginWid& Ui() { return *Dialog()->form(); }
    hxtest::FakeCloud& Cloud() { return *m_cloud; }
    hxtest::QtMessageLog& Log() { return *m_log; }

    // initTestCase: the fake cloud, the links, the dialog. The log is made after QtTest
    // installed its own message handler, so that it sees every line.
    void Start()
    {
        m_cloud = std::make_unique<hxtest::FakeCloud>();
        QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
        CoreLinks::Links links;
        links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
        CoreLinks::Install(links);
        SetRegion("US");
        QVERIFY(Dialog());
        m_log = std::make_unique<hxtest::QtMessageLog>();
        // Host checks asked and answered, counted on whichever thread they happen.
        auto lookups = m_lookups;
        QObject::connect(QLoginSyn::GetInstance(), &QLoginSyn::s_LookUpHostInter, QLoginSyn::GetInstance(),
                         [lookups](quint64) { ++lookups->asked; }, Qt::DirectConnection);
        QObject::connect(QLoginSyn::GetInstance(), &QLoginSyn::sigLookUpHostResult, QLoginSyn::GetInstance(),
                         [lookups](bool, quint64) { ++lookups->answered; }, Qt::DirectConnection);
    }

    // init: nothing remembered, the United States, the sign-in page shown.
    void Reset()
    {
        QVERIFY(m_cloud->Clear());
        m_cloud->SetSetting("Account/OnlineCheckHost", "localhost");
        m_cloud->SetSetting("Account/LookupTimeoutMs", "5000");
        SetRegion("US");
        for (const char* key : {"pcStatus", "pcName", "pcMobile", "pcLoginRegion"})
            CUtility::writeUserValue("user.ini", key, QString());
        Ui().EditEmail->clear();
        Ui().EditPhonelForget->clear();
        qDeleteAll(Dialog()->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly));
        Dialog()->showLoginPage();
        QVERIFY(Dialog()->isVisible());
    }

    // cleanup: the dialog closed, no box left open, and no password the tests type nor the
    // signed-in token in the log or in a file under the test's home.
    void End()
    {
        // A host check that outlived its wait still answers, and logs; none is left for the next
        // case or for the end of the run, where QtTest takes its message handler away.
        QTRY_VERIFY_WITH_TIMEOUT(m_lookups->answered.load() >= m_lookups->asked.load(), 30000);
        Dialog()->close();
        QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == Dialog());
        QStringList secrets{kPassword, "Abcd123!", "Abcd123?", "Newer12#", "Fresh12#pw"};
        const QString token = QLoginSyn::GetInstance()->getUserInf().token;
        if (!token.isEmpty())
            secrets << token;
        for (const QString& secret : secrets) {
            QVERIFY2(!m_log->Contains(secret), "the log holds a secret");
            QDirIterator files(hxtest::TestHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (file.open(QIODevice::ReadOnly))
                    QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
            }
        }
    }

    void SetRegion(const QString& abbr)
    {
        CUtility::setRegionAbbr(abbr);
        ::SetRegion(abbr);
    }

    void AddUser(const QString& email, const QString& mobile, bool activated = true)
    {
        const QJsonObject reply = m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", email},
                                                               {"password", kPassword}, {"mobile", mobile},
                                                               {"nick_name", "Ann"}, {"activated", activated}});
        QVERIFY(reply.value("ok").toBool());
    }

    // The account service's operations served so far, in order.
    QJsonArray Calls() { return m_cloud->Control(QJsonObject{{"op", "account.calls"}}).value("calls").toArray(); }

    QString LastCode()
    {
        const QJsonArray codes = m_cloud->Control(QJsonObject{{"op", "account.codes"}}).value("codes").toArray();
        return codes.isEmpty() ? QString() : codes.last().toObject().value("code").toString();
    }

    // The text of the notice while it is shown.
    QString NoticeText()
    {
        if (!Dialog()->toast()->isVisible())
            return QString();
        return Dialog()->toast()->findChild<QLabel*>("labelText")->text();
    }

    QString LastToastText()
    {
        const QList<HXToastControl*> toasts =
            Dialog()->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly);
        return toasts.isEmpty() ? QString() : toasts.last()->TextLabel()->text();
    }

    // Queued requests answer later; the busy state ends with their result.
    void ClickAndSettle(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!Dialog()->isBusy(), 20000);
        QCoreApplication::processEvents();
    }

    // The error row's text while the row is shown.
    QString ErrorOf(QLabel* text, QWidget* row) { return row->isVisibleTo(Dialog()) ? text->text() : QString(); }

private:
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::QtMessageLog> m_log;
    struct Lookups {
        std::atomic<int> asked{0};
        std::atomic<int> answered{0};
    };
    std::shared_ptr<Lookups> m_lookups = std::make_shared<Lookups>();
};

} // namespace signintest
