#pragma once

#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
// What the upgrade dialogs' tests share: the fake cloud with a released package, the window
// fake, scaled waits, and an answerer of the modal tips and message boxes the dialogs open in
// nested event loops (it records their texts and presses a button).
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXTipWidget.h"
#include "WebApi/EventPostThread.h"
#include "WebApi/ServiceHosts.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"

#include <FakeCloud.h>
#include <FakeCloudEvents.h>
#include <hxtest/FakeMainWindowServices.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

namespace hxtest {

// The web seam as main installs it (after the window fake, which keeps the links it finds).
inline void InstallWebLinks()
{
    AppConfig::Init();
    CoreLinks::Links links = CoreLinks::Get();
    links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
    CoreLinks::Install(links);
}

// Waits cut down so that a whole reload wait takes a few seconds.
inline LegacyUpgradeTiming FastTiming()
{
    LegacyUpgradeTiming timing;
    timing.reloadTickMs = 30;
    timing.reloadTick5244Ms = 45;
    timing.answerUnitMs = 30;
    // A stalled download ends after a second, which a loaded machine's fake cloud never takes.
    timing.watchdogTickMs = 100;
    timing.stallMs = 1000;
    timing.checkDelayMs = 60;
    timing.shortDelayMs = 10;
    timing.pauseMs = 20;
    timing.deviceErrorDelayMs = 20;
    timing.waitProgressMs = 15;
    timing.onlineTickMs = 15;
    timing.installSilenceMs = 1500;
    return timing;
}

inline QString TipText(const HXTipWidget* tip)
{
    const auto* label = tip->findChild<QLabel*>(QStringLiteral("label_text"));
    return label ? label->text() : QString();
}

// Presses a button of every modal tip or message box as soon as it runs. By default the tip's
// left button when shown, else its right one; answer() names the button text to press for a
// tip text.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer()
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start();
    }
    void answer(const QString& tipText, const QString& buttonText) { m_answers.insert(tipText, buttonText); }
    // Leaves modal windows open (a test that looks at one first).
    void setPaused(bool paused) { m_paused = paused; }
    QStringList texts;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_paused || !modal || modal == m_last)
            return;
        if (auto* tip = qobject_cast<HXTipWidget*>(modal)) {
            m_last = modal;
            const QString text = TipText(tip);
            texts.append(text);
            const QString wanted = m_answers.value(text);
            auto* left = tip->findChild<QPushButton*>(QStringLiteral("closeButton_left"));
            auto* right = tip->findChild<QPushButton*>(QStringLiteral("closeButton_right"));
            const bool pressRight = wanted.isEmpty() ? !(left && !left->isHidden()) : (right && right->text() == wanted);
            QTimer::singleShot(0, tip, [tip, pressRight] {
                if (pressRight)
                    tip->on_closeButton_right_clicked();
                else
                    tip->on_closeButton_left_clicked();
            });
            QTimer::singleShot(0, this, [this] { m_last = nullptr; });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_last = modal;
            texts.append(box->text());
            QAbstractButton* button = box->buttons().value(0);
            QTimer::singleShot(0, box, [button] {
                if (button)
                    button->click();
            });
            QTimer::singleShot(0, this, [this] { m_last = nullptr; });
        }
    }

    QTimer m_timer;
    QMap<QString, QString> m_answers;
    QPointer<QWidget> m_last;
    bool m_paused = false;
};

// The texts of the non-modal tips of root that are shown now.
inline QStringList ShownTips(QWidget* root)
{
    QStringList texts;
    for (HXTipWidget* tip : root->findChildren<HXTipWidget*>())
        if (tip->isVisible())
            texts.append(TipText(tip));
    return texts;
}

// A package on the fake cloud's storage host, released for a product code.
struct ReleasedPackage {
    QByteArray bytes;
    QString url;
    QString md5;
};

inline bool Release(FakeCloud& cloud, const QString& productCode, const QByteArray& bytes, const QJsonObject& overrides,
                    const QString& name = QStringLiteral("fw_2.0.0.bin"), ReleasedPackage* out = nullptr)
{
    const QString path = QStringLiteral("/firmware/") + productCode + QLatin1Char('/') + name;
    const QJsonObject stored = cloud.Control({{"op", "storage.put"},
                                              {"path", path},
                                              {"body_b64", QString::fromLatin1(bytes.toBase64())}});
    if (!stored.value("ok").toBool())
        return false;
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    QJsonObject package{{"version", "2.0.0"},
                        {"url", cloud.Url("storage", path)},
                        {"md5", md5},
                        {"size", bytes.size()},
                        {"change_log", "Better pictures"},
                        {"is_forced", false}};
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        package.insert(it.key(), it.value());
    if (out)
        *out = {bytes, package.value("url").toString(), md5};
    return cloud.Control({{"op", "firmware.release"}, {"product_code", productCode}, {"package", package}})
        .value("ok")
        .toBool();
}

// How many usage events of that name the cloud's event host received.
inline int EventCount(FakeCloud& cloud, const QString& name)
{
    return CountEvents(SentEvents(cloud), name);
}

// Until every usage event posted so far has reached the cloud (so none of a test arrives after
// the next one cleared the cloud).
inline void WaitForEventPosts()
{
    QTRY_COMPARE_WITH_TIMEOUT(EventPostThread::Instance().InFlight(), 0, 20000);
}

// The last value the dialogs gave the title bar (true when they never touched it).
inline bool TitleBarEnabled(const FakeMainWindowServices& window)
{
    const auto calls = window.argsOf(QStringLiteral("setTitleBarCtrlEnabled"));
    return calls.isEmpty() || calls.last().value(0).toBool();
}

// A package of size bytes whose pattern shows misplaced pieces.
inline QByteArray PatternBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 498) & 0xFF);
    return bytes;
}

// Keeps every thread of the global pool busy until released (or gone): a package check
// started meanwhile waits behind it, so a test can act while the check runs.
class PoolBlocker {
public:
    PoolBlocker() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                m_gate.acquire();
            });
        m_started.acquire(m_threads);
    }
    ~PoolBlocker() { release(); }
    PoolBlocker(const PoolBlocker&) = delete;
    PoolBlocker& operator=(const PoolBlocker&) = delete;
    // Lets the waiting work run and waits for it to end; its queued answers follow in the loop.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gate.release(m_threads);
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    const int m_threads;
    QSemaphore m_started;
    QSemaphore m_gate;
    bool m_released = false;
};

// Declared right after an emulated serial bed: the update worker closes its ports (and goes)
// while the bed still answers them.
struct ReleaseOtaFirst {
    ReleaseOtaFirst() = default;
    ReleaseOtaFirst(const ReleaseOtaFirst&) = delete;
    ReleaseOtaFirst& operator=(const ReleaseOtaFirst&) = delete;
    ~ReleaseOtaFirst() { LegacyOta::QOtaSyn::destroyInstance(); }
};

} // namespace hxtest
