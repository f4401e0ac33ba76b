#pragma once
// One row of the message centre: how long ago the message came, above the message itself in a
// button (a picture, a text, both, or a thumbnail with a title and a text). A click opens the
// message's https link with the desktop's handler. The row lays out only what it shows: the text
// cut to kTextMaxLines lines at the row's width (the last one ending in an ellipsis when more
// follows), the title to one line. Its pictures are decoded and scaled on the thread pool when
// their label first paints (a row scrolled out of sight never decodes them); the picture label
// takes its final size at once and its pixels when they come.

#include "HXViews/MessageViews/UserMessageItemEx.h"

#include "Controls/HXWidgetBase.h"

#include <QImage>
#include <QPixmap>

class HXButton;
class IconLabel;
class QHBoxLayout;
class QLabel;
class QTimer;

// The layout of a row, from the content's "msg_type".
enum class MessageLayoutKind : int {
    None = 0,          // anything else: an empty button
    Picture = 1,       // "2"
    Text = 2,          // "1"
    PictureText = 3,   // "3"
    Thumbnail = 4,     // "4"
};

class HXMessageItemView : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kRowWidth = 552;
    static constexpr int kTimeRefreshMs = 60000;
    static constexpr int kTextMaxLines = 10;

    explicit HXMessageItemView(const UserMessageItemEx& entry, QWidget* parent = nullptr);

    static MessageLayoutKind LayoutKindOf(const QString& msgType);
    // "Just Now" under 5 minutes (the future too), minutes under an hour, hours under a day, the
    // local short date from then on.
    static QString TimeText(qint64 createdAt);
    // Opaque where each corner's rounding cuts the rectangle away, transparent elsewhere.
    static QImage BuildCornerMask(const QSize& size, int topLeft, int topRight, int bottomLeft, int bottomRight);
    // The pixmap with those corners made transparent.
    static QPixmap RoundPixmapCorners(const QPixmap& pixmap, int topLeft, int topRight, int bottomLeft,
                                      int bottomRight);
    // The same on an image; any thread.
    static QImage RoundImageCorners(const QImage& image, int topLeft, int topRight, int bottomLeft,
                                    int bottomRight);
    // The text as the row shows it at that width, broken into lines that fit: whole when it fits
    // in maxLines lines, otherwise its first maxLines lines, the last one ending in an ellipsis.
    // Only the start of a long text is laid out.
    static QString ShownText(const QString& text, const QFont& font, int width, int maxLines);

    void RetranslateUi() override;

    MessageLayoutKind LayoutKind() const { return m_kind; }
    const UserMessageItemEx& Entry() const { return m_entry; }
    HXButton* ContentButton() const { return m_content; }
    QLabel* TimeLabel() const { return m_time; }
    QLabel* PictureLabel() const { return m_picture; }
    QLabel* TextLabel() const { return m_text; }
    IconLabel* TitleLabel() const { return m_title; }
    QTimer* TimeTimer() const { return m_timer; }

signals:
    // The pictures of the last scaling are on their labels.
    void PicturesShown();

public slots:
    // Updates the time and hides the row once the message expired.
    void RefreshTime();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContent();
    void ScalePicture();
    void RequestPictures();
    void ShowPictures(int width, const QImage& picture, const QImage& thumbnail);
    void FitText(int textWidth);
    void OpenLink();

    UserMessageItemEx m_entry;
    MessageLayoutKind m_kind = MessageLayoutKind::None;
    QString m_link;
    QString m_picturePath;
    QString m_thumbnailPath;
    QLabel* m_time = nullptr;
    QLabel* m_picture = nullptr;
    IconLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    HXButton* m_content = nullptr;
    QHBoxLayout* m_textRow = nullptr;
    QTimer* m_timer = nullptr;
    int m_scaledForWidth = -1;
    int m_textWidth = -1;
    int m_pictureWidth = -1;
    bool m_pictureSeen = false;
    bool m_pictureRequested = false;
};
