#pragma once
// The strip of the 5120 speakerphone's detachable sub-units on its firmware page: one card per
// attached sub-unit (picture, serial number, firmware version), padded with invisible fillers to
// four, kept current by asking the device every few seconds on the thread pool. Every reading is
// announced with subDevsNotify (serial number -> version) from the refresh's thread.
//
// At most one refresh talks to the device at a time. SetRefreshInterval(0) returns only once a
// running refresh has left the device; destruction does not wait for the device: a refresh that
// outlives the strip drops its reading.

#include "Controls/HXWidgetBase.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class QHBoxLayout;
class QTimer;
class SpeakerDevice5120;
class SubDeviceFirmwareInfoControl;

class SubDevicesFirmwareInfoView : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 3000;
    static constexpr int kCardHeight = 160;
    static constexpr int kCardsShown = 4;

    SubDevicesFirmwareInfoView(QString imagePath, std::shared_ptr<SpeakerDevice5120> device,
                               QWidget* parent = nullptr);
    ~SubDevicesFirmwareInfoView() override;

    // A non-zero period (re)starts the refresh timer; 0 stops it and waits for a running refresh.
    void SetRefreshInterval(int ms);
    bool IsRefreshing() const;
    // With on, the cards whose version is below the version show their loading animation and the
    // others hide it; with off, none shows it. Cards stay visible.
    void MarkUpdatingByVersion(const QString& version, bool on);
    // The attached sub-units shown.
    int SubDeviceCount() const { return m_cards.size(); }
    // The cards in serial-number order, then the fillers.
    QList<SubDeviceFirmwareInfoControl*> Cards() const;
    QList<SubDeviceFirmwareInfoControl*> Fillers() const { return m_fillers; }
    QTimer* RefreshTimer() const { return m_timer; }
    // The refresh trigger of the timer: starts a refresh unless one runs.
    void RefreshNow();

signals:
    void subDevsNotify(QMap<QString, QString> subDevs);

private:
    struct Shared;

    void OnReading(const QMap<QString, QString>& reading);
    void Rebuild(const QMap<QString, QString>& reading);

    const QString m_imagePath;
    std::shared_ptr<Shared> m_shared;
    QHBoxLayout* m_layout = nullptr;
    QMap<QString, SubDeviceFirmwareInfoControl*> m_cards;
    QList<SubDeviceFirmwareInfoControl*> m_fillers;
    QTimer* m_timer = nullptr;
};

