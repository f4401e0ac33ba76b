/*
 * Fetches a picture over the network into a frameless dialog and reports how the user leaves it.
 * LoadImage blocks its caller in a nested event loop and puts the decoded picture in a label.
 * Showing the dialog shows the mask, and closing or hiding takes it down. A mouse release and the
 * close button both close the dialog and emit the pop-up id, but only the release opens the link.
 */
#include "Controls/ImgNotificationWindow.h"

#include "Controls/MaskWin.h"
#include "Controls/SafeLinkOpener.h"
#include "Controls/TipMask.h"

#include "Common/CUtility.h"
#include "Common/CheckedPicture.h"
#include "Common/DeploymentSettings.h"

#include <QDebug>
#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// The message centre's picture limits (deployment settings "Messages/PictureMaxBytes" and
// "Messages/PictureMaxSide").
qint64 PictureMaxBytes()
{
    // A missing, non-numeric, zero or negative setting falls back to the default, here 10 * 1024 *
    // 1024 = 10485760 bytes.
    bool ok = false;
    const qint64 value = DeploymentSettings::Value(QStringLiteral("Messages/PictureMaxBytes")).toLongLong(&ok);
    return ok && value > 0 ? value : 10 * 1024 * 1024;
}

int PictureMaxSide()
{
    bool ok = false;
    const int value = DeploymentSettings::Value(QStringLiteral("Messages/PictureMaxSide")).toInt(&ok);
    return ok && value > 0 ? value : 4096;
}

bool IsHttps(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

ImgNotificationWindow::ImgNotificationWindow(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Created without a parent. SetMaskParent later makes it a child of another window, which may
    // delete it first, hence the QPointer member.
    m_mask = new MaskWin;
    setFixedSize(400, 560);
    setStyleSheet("border-radius: 12px;");
    m_picture = new QLabel(this);
    m_picture->setFixedSize(size());
    m_picture->setStyleSheet("background-color: transparent; border-radius: 12px;");
    m_close = new QPushButton(this);
    m_close->setStyleSheet("QPushButton{    background-color:transparent;    image: url(:/icon/ic_cancel_normal.svg);}"
                           "QPushButton:hover{    image: url(:/icon/ic_cancel_hover.svg);}"
                           "QPushButton:pressed{    image: url(:/icon/ic_cancel_press.svg);}");
    m_pictureArea = new QLabel(this);
    m_pictureArea->setFixedSize(width(), 480);
    // Centred below the picture area: x = (400 - 40) / 2 = 180 and y = 480 + 24 = 504, so the
    // button ends at 544 of the 560 px height.
    m_close->setGeometry((width() - 40) / 2, m_pictureArea->height() + 24, 40, 40);
    // The picture area lies over the picture; the button stays clickable above both.
    m_close->raise();
    connect(m_close, &QPushButton::clicked, this, &ImgNotificationWindow::OnCloseClicked, Qt::DirectConnection);
}

ImgNotificationWindow::~ImgNotificationWindow()
{
    TipMask::Release(m_mask);
}

bool ImgNotificationWindow::LoadImage(const QString& url)
{
    // A failed load never leaves the previous picture beside a new link.
    m_picture->clear();
    const QUrl target(url);
    // Presigned addresses carry secrets in their query.
    const QString logged = target.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    if (!IsHttps(target)) {
        qWarning().noquote() << "image pop-up: picture refused, not https:" << logged;
        return false;
    }
    // The manager owns its replies, so each return below also frees the reply. It must outlive
    // every use of reply.
    QNetworkAccessManager manager;
    // Redirects are followed only to https addresses.
    manager.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkRequest request(target);
    request.setRawHeader("user-agent", CUtility::getUserAgent().toLatin1());
    QNetworkReply* reply = manager.get(request);
    // Under this policy a redirect waits until redirectAllowed is emitted. Aborting instead ends
    // the request with an error, which the error check below turns into a false return.
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& next) {
        if (IsHttps(next)) {
            emit reply->redirectAllowed();
            return;
        }
        qWarning().noquote() << "image pop-up: redirect refused, not https:" << next.toString();
        reply->abort();
    });
    // Events keep being processed while this loop runs, so other slots of the application can run
    // before LoadImage returns.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    connect(&limit, &QTimer::timeout, &loop, [&loop, &timedOut] {
        timedOut = true;
        loop.quit();
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::errorOccurred, &loop, &QEventLoop::quit);
    limit.start(m_loadLimitMs);
    // A reply that has already finished would not emit finished again, and the loop would then
    // wait for the whole limit.
    if (!reply->isFinished())
        loop.exec();
    // Tested before the reply's error, because a request that is still running has none to report.
    if (timedOut) {
        qWarning().noquote() << "image pop-up: picture took longer than" << m_loadLimitMs << "ms:" << logged;
        reply->abort();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "image pop-up: picture not loaded:" << reply->errorString();
        return false;
    }
    const QPixmap picture = DecodePicture(reply->readAll());
    m_picture->setScaledContents(true);
    m_picture->setPixmap(picture);
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (picture.isNull())
        qWarning().noquote() << "image pop-up: the reply is no picture:" << logged;
    return !picture.isNull();
}

QPixmap ImgNotificationWindow::DecodePicture(const QByteArray& body)
{
    // The message centre's picture rules: its limits, a known kind read from the content, its
    // announced size checked before anything is decoded.
    if (body.isEmpty() || body.size() > PictureMaxBytes())
        return QPixmap();
    const QImage image = CheckedPicture::Decode(body, PictureMaxSide());
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void ImgNotificationWindow::SetLinkUrl(const QUrl& url)
{
    m_linkUrl = url;
}

void ImgNotificationWindow::SetMaskParent(QWidget* window, bool)
{
    m_mask->attachTo(window);
    setModal(true);
}

void ImgNotificationWindow::showEvent(QShowEvent* event)
{
    // The mask comes up before the dialog's own show handling, and being shown ends the pending
    // state.
    TipMask::Show(m_mask);
    m_pending = false;
    QDialog::showEvent(event);
}

void ImgNotificationWindow::closeEvent(QCloseEvent*)
{
    TipMask::Hide(m_mask);
}

// Hiding without closing, as with hide(), sends no close event, so the mask has to be taken down
// here too.
void ImgNotificationWindow::hideEvent(QHideEvent*)
{
    TipMask::Hide(m_mask);
}

void ImgNotificationWindow::mouseReleaseEvent(QMouseEvent*)
{
    // Only http and https links reach the desktop's handler.
    if (!m_linkUrl.isEmpty())
        SafeLinkOpener::Open(m_linkUrl.toString());
    // A slot connected to the signal may delete this pop-up, so close() is called only if it still
    // exists.
    const QPointer<ImgNotificationWindow> self(this);
    emit popStateReported(m_popupId, QString::fromLatin1(kEventValue));
    if (self)
        close();
}

void ImgNotificationWindow::OnCloseClicked()
{
    close();
    emit popStateReported(m_popupId, QString::fromLatin1(kCloseValue));
}
