/*
 * Runs the settings page: row clicks become calls to the main window, the configuration, the
 * updater and the camera, or signals for the owner. The form comes first in the constructor, since
 * the rest works on its widgets. A factory restore passes through several steps: the confirmation,
 * the request with a limited wait for the camera's answer, then a timed progress dialog that ends
 * on another page. The camera check is switched off at the request and comes back on a refusal, on
 * a missing answer or after the last progress tick.
 */
#include "UI/Settings/HXSettingWidget.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/FileBrowseView.h"
#include "Controls/HXCopyrightDialog.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"
#include "Startup/HelmixConnect.h"
#include "AppUpdate/SparkDeal.h"
#include "UI/Settings/HXSettingLanguageItem.h"
#include "UI/Settings/HXSettingLanguageWidget.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/Settings/Ui_HXSettingWidget.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXEventBus/EventBus.h>

#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <spdlog/spdlog.h>

namespace {

// Ticks 1 to 15 animate the progress text and tick 16 ends it, so at 1000 ms a tick the dialog
// stays for about 16 seconds.
constexpr int kLastProgressTick = 15;
constexpr int kToastMs = 2000;

void Track(int eventId)
{
    TrackEvent(eventId, 0, QString());
}

// Asked for anew at each use and tested for null by the callers, so the page also works with no
// main window registered.
IMainWindowServices* Window()
{
    return CoreLinks::MainWindow();
}

} // namespace

HXSettingWidget::HXSettingWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui_HXSettingWidget)
{
    m_ui->setupUi(this);

    QString mediaFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString stored;
    // A stored folder replaces the documents folder only if it was read and is not empty.
    if (CUtility::readUserValue("user.ini", "MediaFileLocation", stored) && !stored.isEmpty())
        mediaFolder = stored;
    CUtility::GetInstance()->setMediaFileLocation(mediaFolder);

    m_restoreTimer = new QTimer(this);
    connect(m_restoreTimer, &QTimer::timeout, this, &HXSettingWidget::onRestoreTick);

    m_startLanguage = AppConfig::GetLanguage();

    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FinsetRestoreFactory, this,
            &HXSettingWidget::onRestoreResult);
    setupRestore();

    // Hidden until refreshRecordingPathVisible() finds a connected device that needs the row.
    m_ui->mediaLocation->hide();
    m_ui->pushButton_StorageAddress->raise();
    m_ui->pushButton_Copyright->raise();
    // The path takes what the row leaves it, however long it is.
    m_ui->label_Path->setMinimumWidth(1);
    m_ui->label_Path->installEventFilter(this);
    showRecordingPath(AppConfig::GetRecordingPath());
    connect(m_ui->pushButton_StorageAddress, &QPushButton::released, this, &HXSettingWidget::chooseRecordingFolder);
    connect(m_ui->pushButton_Copyright, &QPushButton::clicked, this, &HXSettingWidget::showCopyright);
    m_ui->networkConfig->hide();

    // The handler brings later region changes to onEvent(); the line below applies the region
    // known now.
    EventBus::Global().AddHandler<EventModels::RegionChangedEvent>(*this);
    m_ui->yourPrivacyChoices->setVisible(AppConfig::GetCountry() == "US");
}

HXSettingLanguageWidget* HXSettingWidget::languageList()
{
    if (m_languageList)
        return m_languageList;
    // Without a parent it is a top-level window, and the destructor has to delete it.
    m_languageList = new HXSettingLanguageWidget(nullptr);
    m_languageList->setWindowModality(Qt::ApplicationModal);
    m_languageList->hide();
    connect(m_languageList, &HXSettingLanguageWidget::sigChangeLanguage, this, &HXSettingWidget::sigChangeLanguage);
    // Made in the current language, checked on the page's first one: only a click on the list
    // moves its check.
    const QList<HXSettingLanguageItem*> items = m_languageList->items();
    // This overrides the choice made in the list's own constructor. If the page was made in en-US
    // and the language has since become de-DE, the list checks row 2 and this moves the check to
    // row 0. Row 0 also serves when the code is not found.
    int checked = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->languageCode() == m_startLanguage)
            checked = i;
    }
    m_languageList->setCurrentIndex(checked);
    return m_languageList;
}

HXSettingWidget::~HXSettingWidget()
{
    // Leaves the event bus first, so that no region change can reach onEvent() once the form is
    // gone. Deleting m_ui frees only the struct; its widgets are children of the page and go with
    // it.
    RemoveRegistrations();
    delete m_languageList;
    delete m_ui;
}

void HXSettingWidget::setupRestore()
{
    m_restoreAnswer.setSingleShot(true);
    m_restoreAnswer.setInterval(20000);
    // With no answer in time only the camera check is resumed; the page stays as it is and no
    // message is shown.
    connect(&m_restoreAnswer, &QTimer::timeout, this, [this] {
        qDebug().noquote() << "restore factory: no answer";
        if (IMainWindowServices* window = Window())
            window->setCameraCheckEnabled(true);
    });

    m_confirm = new HXTipWidget(this);
    m_confirm->setTextAlignment(Qt::AlignCenter);
    m_confirm->setContent(
        tr("After restoring the factory settings, all previous settings will be cleared, do you want to continue?"),
        tr("NO"), tr("YES"));
    m_confirm->close();
    // The left button is the NO answer: it is recorded and no request goes to the camera.
    connect(m_confirm, &HXTipWidget::sigLeft, this,
            [] { Track(HXEventTrackType::APP_SETTING_RESET_NO_CLICK); }, Qt::DirectConnection);
    connect(m_confirm, &HXTipWidget::sigRight, this, &HXSettingWidget::onRestoreConfirmed, Qt::DirectConnection);

    m_progress = new HXTipWidget(this);
    m_progress->setTextAlignment(Qt::AlignCenter);
    // m_restoreText gets its words in onRetranslateUi(), which must therefore have run before a
    // restore for the dialog to show them.
    m_progress->setContent(m_restoreText, QString(), QString());
    m_progress->setDialogMode(true);
    // With both buttons hidden the dialog offers no answer; onRestoreTick() is what takes it down.
    m_progress->setLeftButtonVisible(false);
    m_progress->setRightButtonVisible(false);
    m_progress->close();
}

void HXSettingWidget::setNetworkConfigEntryVisible(bool visible)
{
    m_ui->networkConfig->setVisible(visible);
}

void HXSettingWidget::onEvent(EventModels::RegionChangedEvent& event)
{
    // The same rule as in the constructor, so the row follows a region change while the page
    // exists.
    m_ui->yourPrivacyChoices->setVisible(event.Region == "US");
    update();
}

QString HXSettingWidget::PrivacyRequestUrl()
{
    // Only the host can be configured; the scheme, the path and the app parameter are fixed.
    const QString host = DeploymentSettings::Value("WebHosts/AccountWeb", "account.example.com");
    return QString("https://%1/privacy-request?app=helmix-usa").arg(host);
}

void HXSettingWidget::onRetranslateUi()
{
    qDebug().noquote() << "onRetranslateUi............";
    // The form's retranslateUi() covers the captions only. The version, the dialogs and the
    // language list have to be refreshed separately below.
    m_ui->retranslateUi(this);
    const QString environment = AppConfig::GetAppEnvironment();
    QString version = QString("V %1").arg(CUtility::kAppVersion);
    // Any environment other than MP is shown after the number: version 1.2.3 in an environment
    // called QA reads "V 1.2.3 QA".
    if (environment != "MP")
        version += " " + environment;
    m_ui->label_version_val->setText(version);
    // A list not made yet needs nothing here, as its constructor sets its title in the language
    // then in use.
    if (m_languageList)
        m_languageList->onRetranslateUi();
    m_confirm->setContent(
        tr("After restoring the factory settings, all previous settings will be cleared, do you want to continue?"),
        tr("NO"), tr("YES"));
    m_restoreText = tr("In the process of restoring the factory");
    // If a restore is running, this drops the dots until the next tick adds them again.
    m_progress->setContent(m_restoreText, QString(), QString());
    showRecordingPath(AppConfig::GetRecordingPath());
}

void HXSettingWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Decided anew at each show, as the current device may have changed meanwhile. A type in
    // neither group leaves the button as it was.
    switch (multiDevInf::GetInstance()->getDeviceType()) {
    case 1: case 2: case 3: case 4: case 6:
        m_ui->pushButton_restore->setEnabled(true);
        break;
    case 0: case 5: case 7: case 8: case 14: case 15:
        m_ui->pushButton_restore->setEnabled(false);
        break;
    default:
        break;
    }
}

void HXSettingWidget::refreshRecordingPathVisible()
{
    // Hidden first, so the row also disappears when the last matching device has gone. One match
    // is enough, and the code may hold other characters around the model number.
    m_ui->mediaLocation->hide();
    for (const HXDeviceInfo& info : AppConfig::GetConnectDeviceInfos()) {
        const QString code = info.ProductCode;
        if (code.contains("A6150") || code.contains("A6152") || code.contains("A6154")) {
            m_ui->mediaLocation->show();
            return;
        }
    }
}

void HXSettingWidget::on_pushButton_networkConfig_clicked()
{
    if (IMainWindowServices* window = Window())
        window->showNetworkConfigPage();
}

void HXSettingWidget::on_pushButton_language_clicked()
{
    // languageList() makes the window on the first call, so it must come before m_languageList is
    // used.
    languageList()->show();
    m_languageList->raise();
}

void HXSettingWidget::on_pushButton_restore_clicked()
{
    Track(HXEventTrackType::APP_SETTING_RESET_CLICK);
    m_confirm->setDialogMode(true);
    CUtility::moveToScreenCenter(m_confirm);
    m_confirm->exec();
}

void HXSettingWidget::onRestoreConfirmed()
{
    // When the camera is not started nothing is requested, and only the YES click is recorded.
    if (QCameraSettingSyn::GetInstance()->IsStart()) {
        emit sigRestore();
        m_restoreAnswer.start();
        if (IMainWindowServices* window = Window())
            window->setCameraCheckEnabled(false);
        // The video is stopped one second after the request. With the page as context, the call is
        // dropped if the page is destroyed before that.
        QTimer::singleShot(1000, this, [] { emit QCameraSettingSyn::GetInstance()->s_stopVideo(true); });
    }
    Track(HXEventTrackType::APP_SETTING_RESET_YES_CLICK);
}

void HXSettingWidget::onRestoreResult(bool success)
{
    // Any answer ends the 20-second wait, so its timeout cannot switch the camera check back on
    // while the progress is running.
    m_restoreAnswer.stop();
    if (!success) {
        // The camera refused: it keeps running as it was, so the camera check resumes.
        if (IMainWindowServices* window = Window())
            window->setCameraCheckEnabled(true);
        return;
    }
    m_restoreTicks = 0;
    // The ticks must be running before the dialog opens, because the tick handler hides it again.
    // A changed tick length takes effect here, at the next restore.
    m_restoreTimer->start(m_restoreTickMs);
    m_progress->exec();
}

void HXSettingWidget::onRestoreTick()
{
    ++m_restoreTicks;
    if (m_restoreTicks <= kLastProgressTick) {
        // The remainder makes the dots cycle: ticks 1 to 4 pass 1 to 4, tick 5 passes 0 and tick 6
        // starts again with 1.
        m_progress->setContent(m_restoreText + CUtility::makeDots(m_restoreTicks % 5), QString(), QString());
        return;
    }
    m_restoreTimer->stop();
    m_progress->hide();
    if (IMainWindowServices* window = Window()) {
        // Leaves the settings page, which is global page 2, before the camera check resumes.
        window->setGlobalPage(1);
        window->setCameraCheckEnabled(true);
    }
}

void HXSettingWidget::on_pushButton_terms_clicked()
{
    Track(HXEventTrackType::APP_SETTING_USERTERM_CLICK);
    HelmixConnect::GetInstance()->openUserTermUrl();
}

void HXSettingWidget::on_pushButton_privacy_clicked()
{
    Track(HXEventTrackType::APP_SETTING_PRIVACY_CLICK);
    HelmixConnect::GetInstance()->openPrivacyUrl();
}

void HXSettingWidget::on_pushButton_YourPrivacyChoices_clicked()
{
    QDesktopServices::openUrl(QUrl(PrivacyRequestUrl()));
}

void HXSettingWidget::on_pushButton_version_clicked()
{
    SPDLOG_INFO("版本按钮点击");
    Track(HXEventTrackType::APP_SETTING_VERSION_CLICK);
    // Returns before the mask is raised, since no new check would come to remove it.
    if (SparkDeal::IsUpdating()) {
        SPDLOG_INFO("sparkle updaing");
        return;
    }
    // The connection outlasts its check. Without this each further click would add another one,
    // and a single result would show several toasts.
    if (m_updateConnection)
        disconnect(m_updateConnection);
    auto* loading = new HXLoadingControl(this, QString(), QSize(100, 100), QSize(50, 50));
    if (IMainWindowServices* window = Window())
        window->showMask(loading, true);
    // The pointer turns null once the control is deleted, so a later result that still arrives
    // through this connection does not touch it.
    QPointer<HXLoadingControl> guarded(loading);
    m_updateConnection = connect(SparkDeal::GetInstance(), &SparkDeal::checkUpdateFinished, this, [this, guarded](int result) {
        if (guarded) {
            if (IMainWindowServices* window = Window())
                window->hidMask(guarded);
            guarded->hide();
            // Deletion waits for the event loop, so the control is not destroyed in the middle of
            // signal delivery.
            guarded->deleteLater();
        }
        onUpdateCheckFinished(result);
    });
    // Requested only after connecting, so even a result that comes at once is received.
    SparkDeal::GetInstance()->RequestAppVersion(false);
}

void HXSettingWidget::onUpdateCheckFinished(int result)
{
    // Result 0 is only logged; 1, 2 and all other values also show the user a toast for two
    // seconds.
    switch (result) {
    case 0:
        SPDLOG_INFO("检查更新成功");
        break;
    case 1:
        HXToastControl::ShowToast(this, tr("It's the latest version"), kToastMs);
        SPDLOG_INFO("检查更新结果：当前版本为最新版本");
        break;
    case 2:
        HXToastControl::ShowToast(this, tr("Network errors"), kToastMs);
        SPDLOG_INFO("检查更新结果：网络错误");
        break;
    default:
        HXToastControl::ShowToast(this, tr("Something went wrong, please try again."), kToastMs);
        SPDLOG_INFO("检查更新结果：其他错误");
        break;
    }
}

void HXSettingWidget::chooseRecordingFolder()
{
    FileBrowseView chooser(this);
    // Cancelling leaves both the shown path and the stored one unchanged.
    if (chooser.exec() != QDialog::Accepted)
        return;
    showRecordingPath(chooser.Directory());
    AppConfig::SetRecordingPath(chooser.Directory());
}

void HXSettingWidget::showRecordingPath(const QString& path)
{
    // The full path is kept apart because the label may hold a shortened text, which could not be
    // widened again from itself.
    m_recordingPath = path;
    m_ui->label_Path->setToolTip(path);
    elideRecordingPath();
}

void HXSettingWidget::elideRecordingPath()
{
    // A hidden row has no width of its own yet: it gets one, and the path its room, when shown.
    QLabel* label = m_ui->label_Path;
    const QString shown = label->isVisible() ? label->fontMetrics().elidedText(m_recordingPath, Qt::ElideMiddle,
                                                                                  label->contentsRect().width())
                                             : m_recordingPath;
    // A new text can lay the row out again and bring a Resize back here through eventFilter(), so
    // an unchanged text is not set again.
    if (label->text() != shown)
        label->setText(shown);
}

bool HXSettingWidget::eventFilter(QObject* watched, QEvent* event)
{
    // These are the events that change the room or the text's width. The filter only watches: the
    // event still goes on to the label.
    if (watched == m_ui->label_Path && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                     event->type() == QEvent::FontChange))
        elideRecordingPath();
    return QWidget::eventFilter(watched, event);
}

void HXSettingWidget::showCopyright()
{
    HXCopyrightDialog dialog(nullptr);
    dialog.exec();
}

void HXSettingWidget::on_pushButton_Close_clicked()
{
    // The page does not hide itself; leaving it is up to the receiver.
    emit sigExit();
}
