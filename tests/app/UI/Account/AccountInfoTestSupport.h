#pragma once
// What the account information dialog's tests share: the fake cloud with the account service,
// the real account worker signed in as a user of that cloud, the English texts, and helpers that
// find the dialog's widgets by object name and answer its confirmations from inside their loops.

#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLoginInf.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipWidget.h"
#include "FakeCloud.h"
#include "WebApi/ServiceHosts.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace accountinfotest {

inline const char* kPassword = "Secret#Pw9";

inline hxLoginInf* Dialog()
{
    return hxLoginInf::GetInstance();
}

template <typename T = QWidget>
T* Find(const char* name)
{
    T* widget = Dialog()->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

inline void Click(const char* name)
{
    QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
}

// The cloud, the worker's settings and the English texts, for a whole test program.
class Fixture {
public:
    bool Start()
    {
        m_cloud = std::make_unique<hxtest::FakeCloud>();
        if (!m_cloud->IsReady()) {
            qWarning("%s", qPrintable(m_cloud->Error()));
            return false;
        }
        CoreLinks::Links links = CoreLinks::Get();
        links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
        CoreLinks::Install(links);
        if (!m_english.load(":/Language/Helmix_en_US.qm"))
            return false;
        QCoreApplication::installTranslator(&m_english);
        return true;
    }

    // A fresh cloud, the network present, the region given.
    bool Reset(const QString& region = "US")
    {
        if (!m_cloud->Clear())
            return false;
        m_cloud->SetSetting("Account/RequestTimeoutMs", "15000");
        Online(true);
        CUtility::setRegionAbbr(region);
        return true;
    }

    // The host check answers from the fake cloud's address, or from a name that cannot resolve.
    void Online(bool online)
    {
        m_cloud->SetSetting("Account/OnlineCheckHost", online ? m_cloud->Host("app").section(':', 0, 0)
                                                              : QString("no-such-host.invalid"));
        m_cloud->SetSetting("Account/LookupTimeoutMs", online ? "5000" : "2000");
    }

    // A user of the cloud, signed in through the worker: by e-mail, or by phone without one.
    bool SignIn(const QString& email, const QString& mobile, const QString& nick = "Ann")
    {
        const QJsonObject added = m_cloud->Control(QJsonObject{
            {"op", "account.add_user"}, {"email", email}, {"password", kPassword}, {"mobile", mobile},
            {"nick_name", nick}});
        if (!added.value("ok").toBool())
            return false;
        QLoginSyn* worker = QLoginSyn::GetInstance();
        stLogin record;
        record.country = "US";
        record.language = "en-US";
        if (email.isEmpty()) {
            record.str2 = kPassword;
            record.str4 = mobile.toStdString();
            worker->doMobileLogin(record);
        } else {
            record.str1 = email.toStdString();
            record.str2 = kPassword;
            QSignalSpy done(worker, &QLoginSyn::s_Finlogin);
            worker->login(record);
            if (!Arrived(done))
                return false;
        }
        return worker->isLogin();
    }

    // The record as a remembered sign-in leaves it: the user without the password.
    bool Refresh()
    {
        QLoginSyn* worker = QLoginSyn::GetInstance();
        const stUserInf user = worker->getUserInf();
        QSignalSpy done(worker, &QLoginSyn::s_Finlogin);
        worker->updatauser(stUpdataUser{"", "", user.token.toStdString(), user.uid.toStdString()});
        return Arrived(done) && worker->isLogin() && worker->getUserInf().password.isEmpty();
    }

    // Waits until the worker has answered every request queued before this one.
    bool Drain()
    {
        QLoginSyn* worker = QLoginSyn::GetInstance();
        QSignalSpy done(worker, &QLoginSyn::s_FincheckEmail);
        worker->checkEmail("drain@example.com", "drain");
        return Arrived(done);
    }

    hxtest::FakeCloud& Cloud() { return *m_cloud; }

    // Requests that reached the account service, whose paths start with the prefix.
    int Sent(const QString& prefix) { return m_cloud->RequestsUnder("/v1//user/" + prefix).size(); }

private:
    // The worker answers on its own thread, possibly before wait() starts counting.
    static bool Arrived(QSignalSpy& spy) { return !spy.isEmpty() || spy.wait(20000); }

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    QTranslator m_english;
};

// Presses a button of the next confirmation the dialog opens, from inside its exec().
inline void AnswerConfirmation(bool yes, QString* question = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, yes, question] {
        for (HXTipWidget* tip : Dialog()->findChildren<HXTipWidget*>()) {
            if (!tip->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            if (question)
                *question = tip->findChild<QLabel*>("label_text")->text();
            tip->findChild<QPushButton*>(yes ? "closeButton_right" : "closeButton_left")->click();
            return;
        }
    });
    timer->start();
}

// The text of the panel tip shown now, empty without one.
inline QString ShownTip()
{
    for (HXPanelTip* tip : Dialog()->findChildren<HXPanelTip*>()) {
        if (tip->isVisible())
            return tip->findChild<QLabel*>("labelText")->text();
    }
    return QString();
}

inline void HideTips()
{
    for (HXPanelTip* tip : Dialog()->findChildren<HXPanelTip*>())
        tip->hide();
}

} // namespace accountinfotest
