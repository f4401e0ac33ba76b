#pragma once
// The help and feedback page, page 3 of the main window's global page stack: three tabs over
// one stack. FAQ: a product picker, the FAQ categories of a product as tiles, the questions of a
// category with unfolding answers, a rating and a survey prompt. Feedback: a form that sends a
// comment with the application log and, for cameras, the camera's firmware log (read through
// the device library for the V35, over the recovery-mode serial port for the others). Call us:
// the support contacts. Above the tabs a warranty card shows when the cloud names a link; a
// live-chat button floats in the corner.
//
// Everything runs on the GUI thread; the FAQ polling and the application-log upload run on the
// global thread pool, the log read and the feedback upload on threads of their own, and their
// results come back through queued signals.

#include "ConfigManager/EventModels.h"
#include "UI/Help/faqSt.h"

#include <HXEventBus/EventHandler.h>

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

class FaqTileGrid;
class FeedbackFAQItem;
class HXEventTrackManager;
class HXTipWidget;
class IEventTrack;
class QPushButton;
class QTimer;
class QVBoxLayout;
class WarrantyService;
class loadingCtrlTips;
class Ui_FeedBack;

class FeedBack : public QFrame, public EventHandler<EventModels::RegionChangedEvent> {
    Q_OBJECT
public:
    explicit FeedBack(QWidget* parent = nullptr);
    ~FeedBack() override;

    // Selects the feedback form (the main window after the review invitation).
    void showFeedbackPage();
    // The main window's serial number and firmware version of the current camera. Until they
    // are set (and while the serial number is empty) submissions about the camera-frame cameras
    // are refused.
    void setDeviceReferences(const QString* sn, const QString* firmware);
    // The model code of the device-type box's current entry; empty for none.
    QString selectedProductCode() const;
    void showStateText(const QString& text);
    void updateLiveChatButton();
    // How long after a submission with a recovery-mode log the page keeps page switching
    // blocked (15 s); the camera restarts meanwhile. Tests shorten it.
    void setRestartHoldMs(int ms) { m_restartHoldMs = ms; }

    Ui_FeedBack* form() const { return m_ui; }
    QPushButton* liveChatButton() const { return m_liveChat; }
    HXTipWidget* surveyTip() const { return m_surveyTip; }
    loadingCtrlTips* loadingToast() const { return m_loading; }
    bool isBusy() const { return m_busy; }
    bool isGoodPressed() const { return m_goodPressed; }
    bool isBadPressed() const { return m_badPressed; }
    QString warrantyUrl() const { return m_warrantyUrl; }
    QList<FeedbackFAQItem*> faqTiles() const;
    QByteArray deviceLog() const { return m_deviceLog; }

    void onEvent(EventModels::RegionChangedEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void cancel();
    void switchToDeviceLogMode();
    void switchToRecoveryMode();
    void startFeedback();
    void submit(QString deviceSN, QString deviceVersion, QString productCode, QString email, QString feedback,
                QString type, QString ext, const char* log, qlonglong logLength);
    void readOTALog();
    void loadFaqCompleted(faqSt faq, QString productCode);
    void readOTALogFinishSig(bool ok, QString source, char* data, int length);
    void readOTALogFinishSig(bool ok, QString source, char* data);
    void readOTALogFinishSig(bool ok, QString source);
    // Every text the status line shows, as it is shown.
    void statusShown(QString text);

public slots:
    void retranslateUi();
    void feedback();
    void loadOtaLog();
    void switchedToRecoveryMode(bool ok);
    void rateChanged(int value, int max);
    void submitFinished(bool ok, QString message);
    void readOTALogFinish(bool ok, QString source, char* data, int length);
    void readOTALogFinish(bool ok, QString source, char* data);
    void readOTALogFinish(bool ok, QString source);
    qint64 sendMsgCheckLogState();
    void refreashUI();
    void reFreashSubmit();
    void showFaq(QString productCode);
    void ComboxIndexChanged(QString name);
    void onClickedLiveChat();
    void on_pushButton_Close_clicked();
    void on_pushButton_v31_clicked();
    void on_pushButton_v33_clicked();
    void on_pushButton_v24_clicked();
    void on_pushButton_q14_clicked();
    void on_pushButton_q12_clicked();
    void on_pushButton_q16_clicked();
    void on_pushButton_r14_clicked();
    void on_pushButton_r17_clicked();
    void on_pushButton_v21_clicked();
    void on_pushButton_L40_clicked();
    void on_pushButton_W40_clicked();
    void on_pushButton_R18_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_right_clicked();
    void on_pushButton_2_clicked();
    void onLoadFaqCompleted(faqSt faq, QString productCode);
    void on_pushButton_E33_clicked();
    void on_pushButton_v35_clicked();
    void on_pushButton_WarrantyCard_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The style sheets of the fixed-size pictures (product tiles, warranty card, call-us icons,
    // rating and close buttons) decode their images when they apply: they wait in the
    // "deferredStyleSheet" property until the page first shows.
    void applyPictureSheets();
    enum class Tab { Faq, Feedback, CallUs };
    void selectTab(Tab tab, bool report);
    void productClicked(int catalogueEntry, const QString& fixedCode, bool sendProductEvent);
    void onFaqTileClicked(const QString& productCode, const QString& category);
    void onWarrantyInfo(const QString& url);
    void refreshWarranty();
    void sendOlderEvent(int eventId, const QString& value);
    void trackFaq(int eventId, const QVariant& value);
    void fillDeviceTypes();
    void limitComment();
    void onSubmitClicked();
    void translateStatusTexts();
    void adoptDeviceLog(char* data, int length);
    void setStatus(const QString& text);
    void resolveIdentity(const QString& code);

    Ui_FeedBack* m_ui = nullptr;
    loadingCtrlTips* m_loading = nullptr;
    WarrantyService* m_warranty = nullptr;
    HXTipWidget* m_surveyTip = nullptr;
    QPushButton* m_liveChat = nullptr;
    QTimer* m_statusTimer = nullptr;
    HXEventTrackManager* m_eventTrack = nullptr;
    std::shared_ptr<IEventTrack> m_tracker;

    FaqTileGrid* m_faqGrid = nullptr;
    QMap<QString, QMap<QString, QString>> m_faqAnswers;
    QVBoxLayout* m_questionLayout = nullptr;
    QString m_faqProductCode;
    QString m_faqCategory;
    // The product whose FAQ was asked last: results of other products are dropped.
    QString m_faqRequested;
    bool m_goodPressed = false;
    bool m_badPressed = false;
    QString m_warrantyUrl;

    // The main window's values; never written here.
    const QString* m_windowSn = nullptr;
    const QString* m_windowFirmware = nullptr;
    // The identity the last accepted submission resolved.
    QString m_resolvedSn;
    QString m_resolvedFirmware;
    QString m_submissionSn;
    QByteArray m_deviceLog;
    QString m_logSource;
    bool m_readingLog = false;
    bool m_logRead = false; // the device log was read to its end
    // A device-log result is awaited (at most one per submission).
    bool m_awaitingLog = false;
    // The camera was switched into recovery mode for this submission's log.
    bool m_recoveryEntered = false;
    bool m_busy = false;
    bool m_picturesApplied = false;
    int m_restartHoldMs = 15000;

    QString m_textDeviceSnError;
    QString m_textIncomplete;
    QString m_textEmailWrong;
    QString m_textSwitching;
    QString m_textSwitchError;
    QString m_textSwitchSuccess;
    QString m_textSubmitting;
    QString m_textSuccessRestart;
    QString m_textSuccess;
    QString m_textFail;
    QString m_textReading;
    QString m_textReadFail;
    QString m_textReadSuccess;
    QString m_textLogUploaded;
};
