#pragma once
// The image pop-up: a picture from the server that opens its link when clicked, with a close
// button below it. Both report the user's choice with the pop-up id through popStateReported
// ("common_popup_image_event" for the picture, "common_popup_image_close" for the close button);
// the main window forwards it to the server.

#include "Controls/MaskWin.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

class QLabel;
class QPushButton;

class ImgNotificationWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kEventValue = "common_popup_image_event";
    static constexpr const char* kCloseValue = "common_popup_image_close";

    explicit ImgNotificationWindow(QWidget* parent = nullptr);
    ~ImgNotificationWindow() override;

    // Fetches the picture (https only) and shows it; waits at most the load limit (15 s) in a
    // local event loop. Any failure clears the picture. Returns whether a picture was loaded.
    bool LoadImage(const QString& url);
    // The picture of a reply body; null when it is no picture of a known kind (PNG, JPEG, GIF,
    // WebP, BMP) within the message centre's picture limits.
    static QPixmap DecodePicture(const QByteArray& body);
    // The link a click on the picture opens (http and https only).
    void SetLinkUrl(const QUrl& url);
    QUrl LinkUrl() const { return m_linkUrl; }
    // Attaches the dimming mask to the window and makes the pop-up modal.
    void SetMaskParent(QWidget* window, bool showMask);

    void setPending(bool pending) { m_pending = pending; }
    bool isPending() const { return m_pending; }
    void setPopupId(int popupId) { m_popupId = popupId; }
    int popupId() const { return m_popupId; }

    // How long LoadImage waits; 15000 ms unless a test shortens it.
    void setLoadLimitMs(int limitMs) { m_loadLimitMs = limitMs; }

    void OnCloseClicked();

signals:
    void popStateReported(int popupId, const QString& buttonValue);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pending = false;
    int m_popupId = 0;
    QUrl m_linkUrl;
    QLabel* m_picture = nullptr;
    QLabel* m_pictureArea = nullptr;
    QPushButton* m_close = nullptr;
    QPointer<MaskWin> m_mask;
    int m_loadLimitMs = 15000;
};
