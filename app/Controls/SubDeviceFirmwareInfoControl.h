#pragma once
// The information block of one detachable sub-unit on the speakerphone's firmware page: its
// picture, serial number with a copy button, current firmware version and a small animated
// "updating" indicator at the right edge above the serial number.

#include "Controls/HXWidgetBase.h"

class HXCopyLabel;
class QLabel;
class QMovie;

class SubDeviceFirmwareInfoControl : public HXWidgetBase {
    Q_OBJECT
public:
    SubDeviceFirmwareInfoControl(const QString& picturePath, const QString& serialNumber, const QString& version,
                                 QWidget* parent = nullptr);

    void SetLoadingVisible(bool visible);
    void SetVersionText(const QString& version);
    QString VersionText() const;
    // A transparent placeholder block: only the (empty) picture area stays.
    void ShowPictureOnly();
    void RetranslateUi() override;

    QLabel* PictureLabel() const { return m_picture; }
    QLabel* SerialNumberLabel() const { return m_serialNumber; }
    HXCopyLabel* CopyControl() const { return m_copy; }
    QLabel* LoadingIndicator() const { return m_loading; }
    QLabel* SerialNumberTitle() const { return m_serialTitle; }
    QLabel* VersionTitle() const { return m_versionTitle; }
    QLabel* VersionLabel() const { return m_version; }

public slots:
    // Puts the serial number on the clipboard (after the copy control copied its own text).
    void onSnCopyBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceLoadingIndicator();

    QLabel* m_picture = nullptr;
    QLabel* m_serialTitle = nullptr;
    QLabel* m_serialNumber = nullptr;
    HXCopyLabel* m_copy = nullptr;
    QLabel* m_versionTitle = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_loading = nullptr;
    QMovie* m_movie = nullptr;
};
