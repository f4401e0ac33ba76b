/*
 * Builds a device page's picture layers and places them by hand as the page changes size. The
 * constructor creates the labels but learns only the background's pixel size; an event filter puts
 * in the picture, one copy shared by the pages, at the label's first show or paint. Each resize
 * places the title lines, then UpdateImageLayout fits both pictures through FittedSize. The
 * overlay pointer starts null and is not set here, so its uses check it first.
 */
#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include "Controls/IconPixmap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

namespace {

const char* const kBackgroundImage = ":/Images/Images/Common/DeviceContentBackground@3x.png";
const char* const kTitleArtwork = ":/Images/Images/Common/HelmixDeviceTitle.svg";
constexpr int kTitleLeft = 24;
constexpr int kTitlePrefixTop = 40;
constexpr int kTitleTop = 64;

QSize PixmapSize(const QLabel* label)
{
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    return pixmap.isNull() ? QSize(0, 0) : pixmap.size();
}

// The background's pixel size from the file's header, without decoding it.
QSize BackgroundPixelSize()
{
    // Read once per process. An unreadable file gives an invalid, negative size, which becomes 0x0
    // so that no label gets a negative fixed size.
    static const QSize size = QImageReader(QString::fromLatin1(kBackgroundImage)).size();
    return size.isValid() ? size : QSize(0, 0);
}

// The background decoded once, on its first showing, for every page that shows it (the picture is
// too large for the pixmap cache). Freed with the application object.
QPixmap* g_background = nullptr;

const QPixmap& SharedBackground()
{
    if (!g_background) {
        g_background = new QPixmap(QString::fromLatin1(kBackgroundImage));
        // A pixmap must not outlive the GUI application, and a plain static object would be
        // destroyed only after main returns.
        qAddPostRoutine([] {
            delete g_background;
            g_background = nullptr;
        });
    }
    return *g_background;
}

// The size of the picture scaled smoothly by the factor (as the raster engine sizes it).
QSize ScaledSize(const QSize& picture, double factor)
{
    // Adding 0.9999 before truncating rounds a fraction up and keeps a whole number: 500.5 becomes
    // 501, 500 stays 500.
    return QSize(int(factor * picture.width() + 0.9999), int(factor * picture.height() + 0.9999));
}

} // namespace

BaseDeviceContentView::BaseDeviceContentView(QWidget* parent) : IContentView(parent)
{
    m_backgroundLabel = new QLabel(this);
    m_deviceImageLabel = new QLabel(this);
    m_backgroundImagePath = QString::fromLatin1(kBackgroundImage);
    m_backgroundSize = BackgroundPixelSize();
    m_backgroundLabel->setFixedSize(m_backgroundSize.width() / 3, m_backgroundSize.height() / 3);
    m_backgroundLabel->setScaledContents(true);
    // The picture goes in when the label is first shown or painted; hidden, it is never decoded.
    m_backgroundLabel->installEventFilter(this);
    m_deviceImageLabel->setScaledContents(true);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_titlePrefixLabel = new QLabel(this);
    m_titlePrefixLabel->setObjectName(QStringLiteral("TitlePrefixLabel"));
    const QPixmap artwork = LoadIconPixmapScaled(QString::fromLatin1(kTitleArtwork), 3.0f);
    m_titlePrefixLabel->setPixmap(artwork);
    m_titlePrefixLabel->setFixedSize(artwork.width() / 3, artwork.height() / 3);
    m_titlePrefixLabel->setScaledContents(true);
}

bool BaseDeviceContentView::HasUserManualView()
{
    return m_userManualView != nullptr;
}

void BaseDeviceContentView::ShowUserManualView()
{
    if (!m_userManualView)
        return;
    m_userManualView->raise();
    m_userManualView->show();
}

// Also false while the page itself is hidden, since isVisible needs every ancestor shown.
bool BaseDeviceContentView::IsUserManualViewVisible()
{
    return m_userManualView && m_userManualView->isVisible();
}

void BaseDeviceContentView::SetDeviceImage(const QString& path, int scale)
{
    m_deviceImagePath = path;
    // Zero or a negative scale counts as 1, which keeps the divisions below valid.
    m_imageScale = scale > 0 ? scale : 1;
    const QPixmap pixmap(path);
    m_deviceImageLabel->setPixmap(pixmap);
    m_deviceImageLabel->setFixedSize(pixmap.width() / m_imageScale, pixmap.height() / m_imageScale);
}

void BaseDeviceContentView::SetTitle(const QString& deviceName)
{
    QString title = deviceName;
    // Removes every occurrence, not only a leading one; the match needs the same case and the
    // trailing space.
    title.remove(QStringLiteral("Helmix "), Qt::CaseSensitive);
    m_titleLabel->setText(title);
}

QString BaseDeviceContentView::Title() const
{
    return m_titleLabel->text();
}

// An explicit hide lasts when the page is shown later, and a background hidden before its first
// showing is never decoded.
void BaseDeviceContentView::HideDefaultContent()
{
    m_backgroundLabel->hide();
    m_deviceImageLabel->hide();
    m_titleLabel->hide();
    m_titlePrefixLabel->hide();
}

QSize BaseDeviceContentView::FittedSize(const QSize& pageSize, const QSize& pictureSize)
{
    const int pageWidth = pageSize.width();
    const int pageHeight = pageSize.height();
    const int width = pictureSize.width();
    const int height = pictureSize.height();
    // Both comparisons are strict, so an equal side goes on to scaling, with a factor of at most
    // 1: nothing is ever enlarged.
    if (pageWidth > width && pageHeight > height)
        return pictureSize;
    if (width <= 0 || height <= 0 || pageHeight <= 0)
        return QSize(0, 0);
    const double pageRatio = double(pageWidth) / double(pageHeight);
    const double pictureRatio = double(width) / double(height);
    // The tighter side sets the factor. A 3000x1500 picture on a 1000x800 page has ratio 2 against
    // 1.25, so the width decides and the result is 1000x500.
    if (pageRatio > pictureRatio)
        return ScaledSize(pictureSize, double(pageHeight) / double(height));
    return ScaledSize(pictureSize, double(pageWidth) / double(width));
}

void BaseDeviceContentView::FitAndCentre(QLabel* label, const QSize& pictureSize)
{
    const QSize fitted = FittedSize(size(), pictureSize);
    label->setFixedSize(fitted);
    label->move((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
}

void BaseDeviceContentView::UpdateImageLayout()
{
    // Uses the stored size because the label may have no pixmap yet.
    FitAndCentre(m_backgroundLabel, m_backgroundSize);
    FitAndCentre(m_deviceImageLabel, PixmapSize(m_deviceImageLabel));
    if (m_userManualView)
        m_userManualView->setGeometry(0, 0, width(), height());
}

void BaseDeviceContentView::resizeEvent(QResizeEvent* event)
{
    m_titlePrefixLabel->move(kTitleLeft, kTitlePrefixTop);
    m_titleLabel->move(kTitleLeft, kTitleTop);
    // No layout widens the label, so this gives the name room up to the right edge: 776 on a page
    // 800 wide.
    m_titleLabel->setMinimumWidth(width() - kTitleLeft);
    UpdateImageLayout();
    IContentView::resizeEvent(event);
}

bool BaseDeviceContentView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_backgroundLabel && (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
        // The filter is needed once. It runs before the label handles the event, so even a first
        // paint already draws the picture.
        m_backgroundLabel->removeEventFilter(this);
        m_backgroundLabel->setPixmap(SharedBackground());
    }
    return IContentView::eventFilter(watched, event);
}

void BaseDeviceContentView::showEvent(QShowEvent*) {}

void BaseDeviceContentView::hideEvent(QHideEvent*) {}
