#pragma once
// One card of the network-configuration page: picture and name of a networkable device, when
// its network was last configured, and the button that starts a configuration; while one runs,
// a status text, a percentage and an abort button. The owner drives progress and the result.
//
// Built with a layout count of 1 or 2 the card is an empty, transparent filler with which the
// page centres one or two device cards; a filler holds no widgets, ignores every setter and
// never emits.

#include "Controls/HXWidgetBase.h"

class HXButton;
class QLabel;

class HXNetworkConfigDevControl : public HXWidgetBase {
    Q_OBJECT
public:
    // configTime: seconds since 1970 (UTC), 0 when never configured. layoutCount: 1 or 2 makes a
    // filler; below 3 a device card is at most 469 px wide.
    HXNetworkConfigDevControl(const QString& productCode, const QString& serialNumber,
                              const QString& picturePath, const QString& deviceName, int configTime,
                              int layoutCount, QWidget* parent = nullptr);

    bool IsFiller() const { return m_configButton == nullptr; }
    // Shows the number followed by "%" (not clamped).
    void SetProgress(int percent);
    // The configured (time not 0) or unconfigured look; leaves a running configuration.
    void SetConfigured(int configTime);
    // The texts in the current language; a running configuration stays shown.
    void RetranslateUi() override;

    QString ProductCode() const { return m_productCode; }
    QString SerialNumber() const { return m_serialNumber; }
    int ConfigTime() const { return m_configTime; }
    bool IsConfiguring() const;

    QLabel* NameLabel() const { return m_nameLabel; }
    QLabel* TimeTitleLabel() const { return m_timeTitleLabel; }
    QLabel* TimeLabel() const { return m_timeLabel; }
    HXButton* ConfigButton() const { return m_configButton; }
    HXButton* AbortButton() const { return m_abortButton; }
    QLabel* StatusLabel() const { return m_statusLabel; }
    QLabel* ProgressLabel() const { return m_progressLabel; }
    QWidget* ProgressRow() const { return m_progressRow; }

public slots:
    void onBtnClicked();
    void onAbortBtnClicked();

signals:
    void configBtnClicked(const QString& productCode, const QString& serialNumber);
    void configAbortBtnClicked(const QString& productCode, const QString& serialNumber);

private:
    void Build(const QString& picturePath, const QString& deviceName);
    // Texts and state properties of the configured or unconfigured look.
    void ApplyConfigTexts();
    void ShowConfiguring(bool configuring);

    QString m_productCode;
    QString m_serialNumber;
    int m_configTime = 0;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_timeTitleLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    HXButton* m_configButton = nullptr;
    HXButton* m_abortButton = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_progressLabel = nullptr;
    QWidget* m_progressRow = nullptr;
};
