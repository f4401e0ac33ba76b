#pragma once
// The application's settings page (the main window's global page 2): a column of rows for the
// network configuration, the language list, the camera's factory restore, the policy pages, the
// update check, the recording folder and the open-source notices. It reaches the main window
// through the main-window services (CoreLinks::MainWindow()).

#include "ConfigManager/EventModels.h"

#include <HXEventBus/EventHandler.h>

#include <QMetaObject>
#include <QString>
#include <QTimer>
#include <QWidget>

class HXSettingLanguageWidget;
class HXTipWidget;
struct Ui_HXSettingWidget;

class HXSettingWidget : public QWidget, public EventHandler<EventModels::RegionChangedEvent> {
    Q_OBJECT
public:
    explicit HXSettingWidget(QWidget* parent = nullptr);
    ~HXSettingWidget() override;

    void setNetworkConfigEntryVisible(bool visible);
    void onEvent(EventModels::RegionChangedEvent& event) override;

    // The restore's progress ticks (1000 ms) and the wait for the camera's answer (20 s).
    void setRestoreTickMs(int ms) { m_restoreTickMs = ms; }
    void setRestoreAnswerLimitMs(int ms) { m_restoreAnswer.setInterval(ms); }

    // The address of the privacy-request page (host from the deployment settings).
    static QString PrivacyRequestUrl();

    Ui_HXSettingWidget* form() const { return m_ui; }
    // The language list, a window of its own, made when first asked for.
    HXSettingLanguageWidget* languageList();
    HXTipWidget* restoreConfirmation() const { return m_confirm; }
    HXTipWidget* restoreProgress() const { return m_progress; }

public slots:
    void onRetranslateUi();
    void refreshRecordingPathVisible();
    void on_pushButton_language_clicked();
    void on_pushButton_restore_clicked();
    void on_pushButton_privacy_clicked();
    void on_pushButton_terms_clicked();
    void on_pushButton_version_clicked();
    void on_pushButton_Close_clicked();
    void on_pushButton_networkConfig_clicked();
    void on_pushButton_YourPrivacyChoices_clicked();
    // One tick of the restore's progress (the restore timer's timeout).
    void onRestoreTick();

signals:
    void sigRestore();
    void sigExit();
    void sigChangeLanguage(QString code);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupRestore();
    void onRestoreConfirmed();
    void onRestoreResult(bool success);
    void onUpdateCheckFinished(int result);
    void chooseRecordingFolder();
    void showCopyright();
    // The recording folder in its row: elided in the middle to the room the row leaves it, the
    // whole path in its tool tip.
    void showRecordingPath(const QString& path);
    void elideRecordingPath();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui_HXSettingWidget* m_ui = nullptr;
    HXSettingLanguageWidget* m_languageList = nullptr;
    // The language when the page was made: the list checks it, as made with the page.
    QString m_startLanguage;
    HXTipWidget* m_confirm = nullptr;
    HXTipWidget* m_progress = nullptr;
    QTimer* m_restoreTimer = nullptr;
    // Runs from a restore request until the camera answers.
    QTimer m_restoreAnswer;
    int m_restoreTicks = 0;
    int m_restoreTickMs = 1000;
    QString m_restoreText;
    QMetaObject::Connection m_updateConnection;
    QString m_recordingPath;
};
