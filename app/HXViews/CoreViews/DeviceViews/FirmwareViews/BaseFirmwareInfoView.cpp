/*
 * Shows a device's identity and firmware and takes the page through an update, from the offer over
 * download and installation to the result. SetUpdateState is the centre: it puts the shared
 * widgets into a common arrangement, adapts it to the new state and emits updateStateChanged. The
 * other state setters call it and add texts, icons and the speed timer. Versions, progress and
 * outcome are passed in from outside and kept in members, from which the labels are rebuilt.
 * Dialogs and waiting controls may be held by a mask outside this page, so the destructor takes
 * them down itself.
 */
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/BaseFirmwareInfoView.h"

#include "Common/CoreLinks.h"
#include "Controls/BaseMaskWidget.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"
#include "Controls/HXCopyLabel.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXTextEditA.h"
#include "Controls/HXToastControl.h"
#include "Controls/IconLabel.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QMutexLocker>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// With one sample per second, the difference between two byte counts is already the speed in bytes
// per second. Another interval would need a division in SampleDownloadSpeed.
constexpr int kSpeedSampleMs = 1000;
constexpr int kSubDevicesRefreshMs = 3000;
constexpr int kRestoreBarHeight = 72;
constexpr int kNotesLineHeightPx = 30;
const char* const kDownloadingIcon = ":/Images/Images/Common/Icons/UpdateDownloading.svg";
const char* const kUpdatingIcon = ":/Images/Images/Common/Icons/Updating.svg";
const char* const kRestoreIcon = ":/Images/Images/Common/Icons/Restore.svg";
const char* const kSubUpdatingAnimation = ":/Images/Images/Common/Icons/SubUpdating.webp";

// Style sheets can select widgets by object name, so a changed name may lose its styling.
QLabel* NamedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QVBoxLayout* Column(QWidget* owner, int left, int top, int right, int bottom, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(spacing);
    return layout;
}

HXButton* DialogButton(const QString& text, const char* objectName)
{
    auto* button = new HXButton(text);
    if (objectName)
        button->setObjectName(QLatin1String(objectName));
    return button;
}

// A style-sheet rule that depends on a property, such as hasUpdate, is not applied again just
// because the property changed. Unpolishing and polishing makes the style look at it anew.
void RePolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

// The widgets are built first, because everything after that uses them unchecked. The page starts
// as up to date, without an error text and with the MAC address hidden until SetMacVisible shows
// it.
BaseFirmwareInfoView::BaseFirmwareInfoView(bool hasBackButton, QWidget* parent)
    : IUpgradeView(parent), m_hasBackButton(hasBackButton)
{
    BuildWidgets(hasBackButton);
    RetranslateUi();
    m_speedTimer = new QTimer(this);
    m_speedTimer->setInterval(kSpeedSampleMs);
    connect(m_speedTimer, &QTimer::timeout, this, &BaseFirmwareInfoView::SampleDownloadSpeed);
    // The back button exists only when asked for, so its users test the pointer. It hides the page
    // and does not destroy it.
    if (m_backButton)
        connect(m_backButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_upgradeButton, &QPushButton::clicked, this, [this] { onUpgradeBtnClicked(); });
    connect(m_restoreButton, &QPushButton::clicked, this, [this] { onRestoreBtnClicked(); });
    connect(m_multiSnButton, &QPushButton::clicked, this, &BaseFirmwareInfoView::onMultiSNBtnClicked);
    SetErrorText(QString());
    SetUpdateState(UpToDate);
    m_macTitle->hide();
    m_macCopy->hide();
}

BaseFirmwareInfoView::~BaseFirmwareInfoView()
{
    // Removed first, so that events sent to the row during teardown no longer reach eventFilter,
    // which measures the labels.
    m_identityRow->removeEventFilter(this);
    CloseDialog(m_restore);
    CloseDialog(m_battery);
    CloseDialog(m_serial);
    // The control is taken off the main window's mask before it is deleted, so that the mask is
    // not left up for a widget that is gone. Without a main window it is just deleted.
    if (m_resetting) {
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->hidMask(m_resetting);
        delete m_resetting.data();
    }
    // A spinner still parented to this page goes with the page's other children; only one adopted
    // elsewhere is deleted by hand.
    if (m_checkSpinner) {
        if (!m_checkSpinner->isHidden())
            HideCheckSpinner();
        // The main window's overlay adopts what it shows.
        if (m_checkSpinner->parent() != this)
            delete m_checkSpinner.data();
    }
}

// Builds the header, then a scrolling body with the picture on the left and the texts on the
// right. The small updating icon, the restore bar and the spinner stay outside these layouts and
// are placed separately.
void BaseFirmwareInfoView::BuildWidgets(bool hasBackButton)
{
    QVBoxLayout* page = Column(this, 170, 34, 232, 34, 24);

    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    if (hasBackButton) {
        m_backButton = new HXButton(this);
        m_backButton->setObjectName(QStringLiteral("BackButton"));
        m_backButton->setFixedSize(40, 40);
        top->addWidget(m_backButton);
        top->setContentsMargins(0, 0, 40, 0);
    }
    m_title0 = NamedLabel("Title0", this);
    m_title0->setAlignment(Qt::AlignCenter);
    top->addWidget(m_title0, 1);
    page->addLayout(top);

    m_body = new HXListPanel(this);
    m_body->SetItemMargins(0, 0, 4, 0);
    m_body->SetItemSpacing(0);
    auto* content = new HXWidgetBase;
    content->setObjectName(QStringLiteral("ContentPlaceholderWidget"));
    m_content = content;
    auto* columns = new QHBoxLayout(m_content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* left = new QWidget(m_content);
    left->setFixedWidth(210);
    QVBoxLayout* leftColumn = Column(left, 0, 0, 0, 0, 0);
    m_deviceImage = NamedLabel("DeviceImageLabel", left);
    m_deviceImage->setFixedSize(160, 160);
    m_deviceImage->setScaledContents(true);
    leftColumn->addWidget(m_deviceImage, 0, Qt::AlignHCenter);
    leftColumn->addStretch();
    columns->addWidget(left);

    auto* right = new QWidget(m_content);
    QVBoxLayout* rightColumn = Column(right, 0, 24, 16, 0, 0);
    m_title1 = NamedLabel("Title1", right);
    rightColumn->addWidget(m_title1);
    rightColumn->addSpacing(16);
    rightColumn->addWidget(BuildIdentityRow(right));
    rightColumn->addWidget(BuildVersionListArea(right));
    rightColumn->addSpacing(16);
    rightColumn->addWidget(BuildVersionArea(right));
    rightColumn->addStretch();
    columns->addWidget(right, 1);
    m_body->AddItem(m_content);
    page->addWidget(m_body, 1);

    // Placed by coordinates over the picture's lower right corner. The picture is 160 wide and
    // centred in a column of 210, so it ends at 25 + 160 = 185, which is also 161 + 24.
    m_subUpdatingIcon = new QLabel(m_content);
    m_subUpdatingIcon->setObjectName(QStringLiteral("SubUpdatingIcon"));
    m_subUpdatingIcon->setGeometry(161, 148, 24, 24);
    m_subUpdatingMovie = new QMovie(QString::fromLatin1(kSubUpdatingAnimation), QByteArray(), m_subUpdatingIcon);
    m_subUpdatingMovie->setScaledSize(QSize(24, 24));
    m_subUpdatingIcon->setMovie(m_subUpdatingMovie);
    m_subUpdatingIcon->hide();

    BuildRestoreBar();

    m_checkSpinner = new HXLoadingControl(this, QString(), 100, 128, QSize(80, 80));
    m_checkSpinner->setObjectName(QStringLiteral("CheckSpinner"));
    m_checkSpinner->hide();
}

QWidget* BaseFirmwareInfoView::BuildIdentityRow(QWidget* parent)
{
    // Serial number and MAC address, then the current version at the right end, or under them
    // when the row is too narrow for all (see PlaceVersionLabel).
    m_identityRow = new QWidget(parent);
    m_identityRow->setObjectName(QStringLiteral("IdentityRow"));
    m_identityGrid = new QGridLayout(m_identityRow);
    m_identityGrid->setContentsMargins(0, 0, 0, 0);
    m_identityGrid->setHorizontalSpacing(8);
    m_identityGrid->setVerticalSpacing(8);
    // Groups serial number and MAC address, so that PlaceVersionLabel can measure them as one
    // piece.
    m_identityPart = new QWidget(m_identityRow);
    auto* layout = new QHBoxLayout(m_identityPart);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_snTitle = NamedLabel("SNTitleLabel", m_identityPart);
    m_snCopy = new HXCopyLabel(m_identityPart);
    m_snCopy->setObjectName(QStringLiteral("SNCopyLabel"));
    m_multiSnButton = new HXButton(m_identityPart);
    m_multiSnButton->setObjectName(QStringLiteral("MultiSNBtn"));
    m_multiSnButton->setFixedHeight(24);
    m_multiSnButton->setMinimumWidth(60);
    m_multiSnButton->hide();
    m_macTitle = NamedLabel("MACTitleLabel", m_identityPart);
    m_macCopy = new HXCopyLabel(m_identityPart);
    m_macCopy->setObjectName(QStringLiteral("MacCopyLabel"));
    for (QWidget* widget : {static_cast<QWidget*>(m_snTitle), static_cast<QWidget*>(m_snCopy),
                            static_cast<QWidget*>(m_multiSnButton), static_cast<QWidget*>(m_macTitle),
                            static_cast<QWidget*>(m_macCopy)})
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    m_curVersionLabel = NamedLabel("CurVersionLabel", m_identityRow);
    m_identityGrid->addWidget(m_identityPart, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The empty middle column takes the spare width and pushes the version label to the right end.
    m_identityGrid->setColumnStretch(1, 1);
    m_identityGrid->addWidget(m_curVersionLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    // Lets eventFilter see the row's own size and layout changes, which the page does not receive
    // itself.
    m_identityRow->installEventFilter(this);
    return m_identityRow;
}

// Chooses between one line and two. If the identity part wants 300 pixels and the label 150, 300 +
// 16 + 150 = 466 are needed: in a row of 460 the label moves to the second line across all three
// columns, and from 466 on it returns to the right end.
void BaseFirmwareInfoView::PlaceVersionLabel()
{
    const int needed = m_identityPart->sizeHint().width() + 16 + m_curVersionLabel->sizeHint().width();
    const bool underneath = needed > m_identityRow->width();
    // Moving the label causes a new layout request, which leads back here; returning when nothing
    // changes ends that circle.
    if (underneath == m_versionUnderneath)
        return;
    m_versionUnderneath = underneath;
    m_identityGrid->removeWidget(m_curVersionLabel);
    if (underneath)
        m_identityGrid->addWidget(m_curVersionLabel, 1, 0, 1, 3, Qt::AlignLeft | Qt::AlignVCenter);
    else
        m_identityGrid->addWidget(m_curVersionLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
}

// Layout requests count besides resizes, because a longer serial number or version changes the
// needed width while the row keeps its size. The event is still passed on to the base class.
bool BaseFirmwareInfoView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_identityRow && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        PlaceVersionLabel();
    return IUpgradeView::eventFilter(watched, event);
}

QWidget* BaseFirmwareInfoView::BuildVersionListArea(QWidget* parent)
{
    m_versionListArea = new QWidget(parent);
    m_versionListArea->setObjectName(QStringLiteral("VersionListArea"));
    QVBoxLayout* layout = Column(m_versionListArea, 0, 0, 0, 0, 0);
    m_versionListTitle = NamedLabel("SNTitleLabel", m_versionListArea);
    layout->addWidget(m_versionListTitle);
    layout->addSpacing(4);
    m_pillRow = new QHBoxLayout;
    m_pillRow->setContentsMargins(0, 0, 0, 0);
    m_pillRow->setSpacing(8);
    // Stays the last item, since new pills are inserted at index 0, and keeps them together at the
    // left.
    m_pillRow->addStretch();
    layout->addLayout(m_pillRow);
    m_versionListArea->hide();
    return m_versionListArea;
}

// Stacks the notes, the no-update label, the notice, the button, the progress row and the error
// text in one column. SetUpdateState shows and hides all of these except the notice, which
// SetNoticeWidget controls.
QWidget* BaseFirmwareInfoView::BuildVersionArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    QVBoxLayout* layout = Column(area, 0, 0, 0, 16, 0);

    m_textEditPlaceholder = new QWidget(area);
    m_textEditPlaceholder->setObjectName(QStringLiteral("TextEditPlaceholderWidget"));
    m_textEditPlaceholder->setAttribute(Qt::WA_StyledBackground);
    QVBoxLayout* notes = Column(m_textEditPlaceholder, 8, 16, 8, 16, 0);
    auto* versionRow = new QHBoxLayout;
    versionRow->setContentsMargins(0, 0, 0, 0);
    m_newVersionLabel = NamedLabel("NewVersionLabel", m_textEditPlaceholder);
    m_firmwareSizeLabel = NamedLabel("FirmwareSizeLabel", m_textEditPlaceholder);
    versionRow->addWidget(m_newVersionLabel);
    versionRow->addStretch();
    versionRow->addWidget(m_firmwareSizeLabel);
    notes->addLayout(versionRow);
    m_describeEdit = new HXTextEditA(m_textEditPlaceholder);
    m_describeEdit->setObjectName(QStringLiteral("VersionDescribeEdit"));
    notes->addWidget(m_describeEdit);
    layout->addWidget(m_textEditPlaceholder);

    m_noNewVersionLabel = NamedLabel("NoNewVersionLabel", area);
    m_noNewVersionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_noNewVersionLabel);

    m_noticeHolder = new QWidget(area);
    m_noticeHolder->setObjectName(QStringLiteral("NoticeHolder"));
    m_noticeLayout = Column(m_noticeHolder, 0, 8, 0, 0, 0);
    m_noticeHolder->hide();
    layout->addWidget(m_noticeHolder);

    m_buttonHolder = new QWidget(area);
    m_buttonHolder->setObjectName(QStringLiteral("UpgradeButtonHolder"));
    auto* buttons = new QHBoxLayout(m_buttonHolder);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_upgradeButton = new HXButton(m_buttonHolder);
    m_upgradeButton->setObjectName(QStringLiteral("UpgradeButton"));
    m_upgradeButton->setMinimumSize(90, 40);
    // Remembers what the button offers. The texts and UpgradeButtonOffersUpdate read it, and only
    // SetUpdateState and SetUpToDateState change it later.
    m_upgradeButton->setProperty("hasUpdate", false);
    buttons->addStretch();
    buttons->addWidget(m_upgradeButton);
    layout->addWidget(m_buttonHolder);

    layout->addWidget(BuildProgressRow(area));

    m_errorHolder = new QWidget(area);
    m_errorHolder->setObjectName(QStringLiteral("ErrorHolder"));
    auto* errors = new QHBoxLayout(m_errorHolder);
    errors->setContentsMargins(0, 0, 0, 0);
    m_errorLabel = NamedLabel("ErrorLabel", m_errorHolder);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    errors->addWidget(m_errorLabel);
    m_errorHolder->hide();
    layout->addWidget(m_errorHolder);
    return area;
}

QWidget* BaseFirmwareInfoView::BuildProgressRow(QWidget* parent)
{
    m_progressRow = new QWidget(parent);
    m_progressRow->setObjectName(QStringLiteral("ProgressRow"));
    auto* layout = new QHBoxLayout(m_progressRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progressIcon = new IconLabel(Qt::AlignLeft, 8, m_progressRow);
    m_progressIcon->SetObjectName(QStringLiteral("ProgressIconLabel"));
    // Fixed widths here and for the status label keep the bar from shifting when their texts
    // change.
    m_progressIcon->setFixedWidth(200);
    m_progressBar = new QProgressBar(m_progressRow);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setFixedHeight(6);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAttribute(Qt::WA_StyledBackground);
    m_progressStatus = NamedLabel("ProgressStatusLabel", m_progressRow);
    m_progressStatus->setFixedWidth(80);
    m_progressStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_progressIcon);
    layout->addWidget(m_progressBar, 1);
    layout->addWidget(m_progressStatus);
    return m_progressRow;
}

// The bar belongs to no layout of the page; resizeEvent keeps it at the bottom edge.
void BaseFirmwareInfoView::BuildRestoreBar()
{
    m_restoreBar = new QWidget(this);
    m_restoreBar->setObjectName(QStringLiteral("RestoreBar"));
    m_restoreBar->setFixedHeight(kRestoreBarHeight);
    auto* layout = new QHBoxLayout(m_restoreBar);
    layout->setContentsMargins(0, 0, 0, 0);
    m_restoreButton = new HXIconButton(m_restoreBar, 8);
    m_restoreButton->setObjectName(QStringLiteral("RestoreBtn"));
    m_restoreButton->SetIcon(QString::fromLatin1(kRestoreIcon));
    m_restoreButton->setFixedHeight(40);
    layout->addStretch();
    layout->addWidget(m_restoreButton);
    layout->addStretch();
    m_restoreBar->hide();
}

// A requested update counts as running before the first byte arrives. SetVersionInfo relies on
// this to keep the target version fixed.
bool BaseFirmwareInfoView::IsUpgrading() const
{
    return m_state == UpdateRequested || m_state == Downloading || m_state == Installing;
}

// Compares for difference, not for order: with "1.0.3" running, a latest version of "1.0.2" counts
// as new too. An empty latest version means none is known.
bool BaseFirmwareInfoView::HasNewVersion() const
{
    return !m_latestVersion.isEmpty() && m_latestVersion != m_currentVersion;
}

QString BaseFirmwareInfoView::GetLatestVersion() const
{
    return m_latestVersion;
}

QString BaseFirmwareInfoView::GetVersionDescription() const
{
    return m_description;
}

bool BaseFirmwareInfoView::IsForceUpdate() const
{
    return m_forced;
}

// Called at the end of SetFirmwareVersionList; nothing is done here.
void BaseFirmwareInfoView::RefreshErrorText() {}

// A false result stops onUpgradeBtnClicked before any state changes. Nothing is checked here.
bool BaseFirmwareInfoView::CheckBeforeUpgrade()
{
    return true;
}

// Can run at any time: the button text follows hasUpdate, so a change of language does not alter
// what is offered, and the version labels are rebuilt from the stored versions.
void BaseFirmwareInfoView::RetranslateUi()
{
    const bool hasUpdate = m_upgradeButton->property("hasUpdate").toBool();
    m_upgradeButton->SetText(hasUpdate ? tr("Update") : tr("Inspection Update"));
    m_title0->setText(tr("Firmware Info"));
    m_noNewVersionLabel->setText(tr("It's the latest version"));
    m_describeEdit->SetExpandButtonText(tr("For more information"));
    m_snCopy->SetCopySuccessText(tr("Copy Successful"));
    m_macCopy->SetCopySuccessText(tr("Copy Successful"));
    m_snTitle->setText(tr("Device SN") + QStringLiteral(": "));
    m_macTitle->setText(tr("Mac Address") + QStringLiteral(": "));
    ApplyVersionTexts();
    m_restoreButton->SetText(tr("Restore Factory Settings"));
    // Room for the label's own margins beside the text.
    m_restoreButton->setMinimumWidth(m_restoreButton->sizeHint().width() + 8);
    m_versionListTitle->setText(tr("Current version") + QStringLiteral(":"));
    m_multiSnButton->SetText(tr("View All"));
}

// Both labels are composed whole from the members, so code that changes m_latestVersion or
// m_currentVersion must call this afterwards.
void BaseFirmwareInfoView::ApplyVersionTexts()
{
    m_newVersionLabel->setText(tr("Latest Version") + QStringLiteral(": ") + m_latestVersion);
    m_curVersionLabel->setText(tr("Current version") + QStringLiteral(": ") + m_currentVersion);
}

// An empty name leaves the title as it is, but lets the next ShowDeviceInfo use the device's own
// name.
void BaseFirmwareInfoView::SetProductName(const QString& name)
{
    m_productName = name;
    if (!name.isEmpty())
        m_title1->setText(name);
}

QString BaseFirmwareInfoView::ShownName() const
{
    return m_title1->text();
}

// A null or square picture is set as it is. One of 300 by 180 pixels goes on a square of 300,
// drawn at x = 0 and y = (300 - 180) / 2 = 60.
void BaseFirmwareInfoView::SetDeviceImage(const QPixmap& pixmap)
{
    if (pixmap.isNull() || pixmap.width() == pixmap.height()) {
        m_deviceImage->setPixmap(pixmap);
        return;
    }
    // The box is square and stretches what it holds: a picture of other proportions goes on a
    // transparent square first (in its own pixels, at its own scale), so that it shows as
    // undistorted as on the device's other pages.
    QImage picture = pixmap.toImage();
    const qreal scale = picture.devicePixelRatio();
    // With a ratio of 1 the painter works in plain pixels, matching the sizes used below. The
    // original ratio is put back on the finished square.
    picture.setDevicePixelRatio(1);
    const int side = qMax(picture.width(), picture.height());
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        // The inner block ends the painter before the square is changed and converted.
        QPainter painter(&square);
        painter.drawImage((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
    }
    square.setDevicePixelRatio(scale);
    m_deviceImage->setPixmap(QPixmap::fromImage(square));
}

void BaseFirmwareInfoView::SetSNVisible(bool visible)
{
    m_snTitle->setVisible(visible);
    m_snCopy->setVisible(visible);
}

void BaseFirmwareInfoView::SetMacVisible(bool visible)
{
    m_macTitle->setVisible(visible);
    m_macCopy->setVisible(visible);
}

// The bar overlaps the body, so it has to be raised to be seen.
void BaseFirmwareInfoView::SetRestoreBarVisible(bool visible)
{
    m_restoreBar->setVisible(visible);
    if (visible)
        m_restoreBar->raise();
}

// Asks for the bar's own setting, so the answer holds while the whole page is off screen;
// isVisible would give false then.
bool BaseFirmwareInfoView::IsRestoreBarVisible() const
{
    return !m_restoreBar->isHidden();
}

// Takes the old notice out before putting in the new one. With deleteOld false the old widget is
// left hidden and without a parent, so the caller has to look after it. A null widget just empties
// and hides the holder.
void BaseFirmwareInfoView::SetNoticeWidget(QWidget* widget, bool deleteOld)
{
    if (m_notice) {
        QWidget* old = m_notice;
        // Forgotten here, so that the refresh and marking calls do not go on reaching a view that
        // is no longer shown.
        if (old == m_subDevicesView)
            m_subDevicesView = nullptr;
        m_noticeLayout->removeWidget(old);
        old->setParent(nullptr);
        old->hide();
        // Deferred deletion lets a notice be replaced from within one of its own signals.
        if (deleteOld)
            old->deleteLater();
        m_noticeHolder->hide();
    }
    m_notice = widget;
    if (!widget)
        return;
    widget->setParent(m_noticeHolder);
    m_noticeLayout->addWidget(widget);
    widget->show();
    m_noticeHolder->show();
}

void BaseFirmwareInfoView::SetSubDevicesView(SubDevicesFirmwareInfoView* view)
{
    SetNoticeWidget(view, true);
    // Set after SetNoticeWidget, which would clear it if the view being replaced were the same
    // one.
    m_subDevicesView = view;
}

SubDevicesFirmwareInfoView* BaseFirmwareInfoView::SubDevicesView() const
{
    return m_subDevicesView.data();
}

// An interval of 0 stands for no refresh. Without a sub-device view the call does nothing.
void BaseFirmwareInfoView::SetSubDevicesRefresh(bool on)
{
    if (m_subDevicesView)
        m_subDevicesView->SetRefreshInterval(on ? kSubDevicesRefreshMs : 0);
}

// Marks by m_latestVersion, so SetVersionInfo must have stored the target version first.
void BaseFirmwareInfoView::SetSubDevicesUpdating(bool on)
{
    if (m_subDevicesView)
        m_subDevicesView->MarkUpdatingByVersion(m_latestVersion, on);
}

// Turning the icon off always works and also stops the animation. Turning it on is ignored unless
// the latest version is above the current one, a stricter test than HasNewVersion.
void BaseFirmwareInfoView::SetSubUpdatingIconVisible(bool on)
{
    if (!on) {
        m_subUpdatingMovie->stop();
        m_subUpdatingIcon->hide();
        return;
    }
    if (!FirmwareVersionRule::IsVersionAbove(m_latestVersion, m_currentVersion))
        return;
    m_subUpdatingIcon->show();
    m_subUpdatingIcon->raise();
    m_subUpdatingMovie->start();
}

int BaseFirmwareInfoView::GetSubDeviceCount() const
{
    return m_subDevicesView ? m_subDevicesView->SubDeviceCount() : 0;
}

// Writes the percentage beside the bar, where the download shows its speed. A repeated value
// returns early; a first 0 loses nothing, because SetUpdatingState has already written "0%".
void BaseFirmwareInfoView::SetUpgradeProgress(int percent)
{
    if (m_progressBar->value() == percent)
        return;
    m_progressBar->setValue(percent);
    m_progressStatus->setText(QString::number(percent) + QLatin1Char('%'));
}

// Moves only the bar and stores the byte count; the text beside it belongs to SampleDownloadSpeed.
// 3 of 8 megabytes give 37.5, cut to 37, and a total of 0 gives 0 in place of a division by zero.
void BaseFirmwareInfoView::SetDownloadProgress(qlonglong received, qlonglong total)
{
    {
        QMutexLocker lock(&m_bytesMutex);
        m_receivedBytes = received;
    }
    const int percent = total == 0 ? 0 : static_cast<int>(double(received) * 100.0 / double(total));
    if (m_progressBar->value() != percent)
        m_progressBar->setValue(percent);
}

// Going from 5,000,000 to 7,000,000 bytes between two ticks gives 2,000,000 bytes per second. The
// absolute value keeps the figure positive if the count has dropped.
void BaseFirmwareInfoView::SampleDownloadSpeed()
{
    qint64 received = 0;
    {
        // The lock covers only the copying, so formatting and drawing do not hold up
        // SetDownloadProgress.
        QMutexLocker lock(&m_bytesMutex);
        received = m_receivedBytes;
    }
    const qint64 speed = std::llabs(received - m_lastSampledBytes);
    m_progressStatus->setText(FirmwareVersionRule::FormatByteSize(speed) + QStringLiteral("/s"));
    m_lastSampledBytes = received;
}

// An empty text also hides the holder, so it takes no room in the column.
void BaseFirmwareInfoView::SetErrorText(QString text)
{
    m_errorHolder->setVisible(!text.isEmpty());
    m_errorLabel->setText(text);
}

QString BaseFirmwareInfoView::ErrorText() const
{
    return m_errorLabel->text();
}

// The text is tested too, because SetUpdateState shows the holder during download and installation
// even when it has nothing to say.
bool BaseFirmwareInfoView::IsErrorTextVisible() const
{
    return !m_errorHolder->isHidden() && !m_errorLabel->text().isEmpty();
}

bool BaseFirmwareInfoView::UpgradeButtonOffersUpdate() const
{
    return m_upgradeButton->property("hasUpdate").toBool();
}

// Ignored outside installation, since the same label carries the download text before that.
void BaseFirmwareInfoView::SetUpdatingItemName(const QString& name)
{
    if (m_state != Installing)
        return;
    m_progressIcon->SetText(tr("Updating") + QLatin1Char(' ') + name + QStringLiteral(" ..."));
}

// Replaces the single version label with one pill for each version. Inserting at the front
// reverses the order: {A, B, C} stands in the row as C, B, A. An empty list hides the area.
void BaseFirmwareInfoView::SetFirmwareVersionList(const QStringList& versions)
{
    m_curVersionLabel->hide();
    // A deleted widget leaves its layout by itself. The list is cleared at once, as its pointers
    // are dead from here on.
    qDeleteAll(m_versionPills);
    m_versionPills.clear();
    for (const QString& version : versions) {
        auto* pill = new QPushButton(version, m_versionListArea);
        pill->setObjectName(QStringLiteral("FirmwareVersionLab"));
        pill->setFixedHeight(18);
        m_pillRow->insertWidget(0, pill);
        m_versionPills.append(pill);
    }
    m_versionListArea->setVisible(!versions.isEmpty());
    RefreshErrorText();
}

// Reads the layout, so the pills come in the order of the row, not in that of the list passed in.
// The stretch has no widget and is skipped by the cast.
QList<QPushButton*> BaseFirmwareInfoView::VersionPills() const
{
    QList<QPushButton*> pills;
    for (int i = 0; i < m_pillRow->count(); ++i)
        if (auto* pill = qobject_cast<QPushButton*>(m_pillRow->itemAt(i)->widget()))
            pills.append(pill);
    return pills;
}

// Switches from the single serial number to the button that lists them by unit, and brings an open
// list up to date: units that are gone are hidden, returning ones shown again and new ones added.
void BaseFirmwareInfoView::SetSNList(const QMap<QString, QString>& serials)
{
    if (serials != m_serials)
        m_serials = serials;
    m_snCopy->hide();
    m_multiSnButton->show();
    // Rows are hidden and not deleted, so a unit that comes back finds its row in m_serialRows.
    for (auto it = m_serialRows.cbegin(); it != m_serialRows.cend(); ++it)
        if (!serials.contains(it.key()))
            it.value()->hide();
    for (auto it = serials.cbegin(); it != serials.cend(); ++it) {
        if (QWidget* row = m_serialRows.value(it.key())) {
            row->show();
            continue;
        }
        // Rows are added only while the list is open; otherwise the next click builds them all
        // from m_serials.
        if (m_serial.box && m_serialRowsHolder) {
            QWidget* row = BuildSerialRow(it.key(), it.value(), m_serialRowsHolder);
            m_serialRowsHolder->layout()->addWidget(row);
            row->show();
            m_serialRows.insert(it.key(), row);
        }
    }
}

QWidget* BaseFirmwareInfoView::BuildSerialRow(const QString& unit, const QString& serial, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch();
    auto* name = new QLabel(unit + QLatin1Char(':'), row);
    auto* copy = new HXCopyLabel(row);
    copy->setObjectName(QStringLiteral("SNCopyLabel"));
    copy->SetCopySuccessText(tr("Copy Successful"));
    copy->SetText(serial);
    layout->addWidget(name);
    layout->addWidget(copy);
    layout->addStretch();
    return row;
}

void BaseFirmwareInfoView::SetNewVersionState()
{
    SetUpdateState(NewVersionShown);
}

void BaseFirmwareInfoView::SetUpdatableState()
{
    SetUpdateState(Updatable);
}

int BaseFirmwareInfoView::GetContentWidth() const
{
    return m_describeEdit->width();
}

// A forced update takes away the way back. SetVersionInfo only stores the flag, so the button
// follows at the next state change that calls this.
void BaseFirmwareInfoView::UpdateBackButton()
{
    if (m_backButton)
        m_backButton->setVisible(!m_forced);
}

// Closes toasts at any depth below the page, so that none is still there at the next showing. The
// loop runs over a finished list, which closing a toast does not disturb.
void BaseFirmwareInfoView::hideEvent(QHideEvent* event)
{
    IUpgradeView::hideEvent(event);
    for (HXToastControl* toast : findChildren<HXToastControl*>())
        toast->close();
}

// First undoes what earlier states hid, then lets each case change what differs. A state without a
// case, such as UpdateRequested, keeps this common arrangement. m_state is set first, so
// IsUpgrading already answers for the new state when the signal is handled.
void BaseFirmwareInfoView::SetUpdateState(int state)
{
    m_state = state;
    m_noNewVersionLabel->hide();
    m_textEditPlaceholder->show();
    m_buttonHolder->show();
    m_progressRow->show();
    m_errorHolder->hide();
    switch (state) {
    // Leaves the button's text and hasUpdate alone; SetUpToDateState resets these before it comes
    // here.
    case UpToDate:
        m_textEditPlaceholder->hide();
        m_progressRow->hide();
        m_noNewVersionLabel->show();
        UpdateBackButton();
        break;
    case NewVersionShown:
        UpdateBackButton();
        m_buttonHolder->hide();
        // The row stays, empty: nothing on this page shows the three again.
        m_progressIcon->hide();
        m_progressBar->hide();
        m_progressStatus->hide();
        break;
    case Updatable:
        UpdateBackButton();
        m_progressRow->hide();
        m_upgradeButton->setProperty("hasUpdate", true);
        m_upgradeButton->SetText(tr("Update"));
        RePolish(m_upgradeButton);
        // An update has been found, so the waiting ends here. The other states leave the spinner
        // alone.
        if (m_checkSpinner && !m_checkSpinner->isHidden())
            HideCheckSpinner();
        break;
    case Downloading:
    case Installing:
        // Stays hidden until a state that calls UpdateBackButton is reached. The error holder,
        // hidden above, is shown again in these two states.
        if (m_backButton)
            m_backButton->hide();
        m_buttonHolder->hide();
        m_progressRow->show();
        m_errorHolder->show();
        break;
    default:
        break;
    }
    // Emitted last, when the widgets already match the state.
    emit updateStateChanged(state);
}

// Prepares the progress row for a new download. Both byte counts go back to 0, or the first speed
// would be measured against the end of an earlier download.
void BaseFirmwareInfoView::SetDownloadingState()
{
    m_progressIcon->SetIcon(QString::fromLatin1(kDownloadingIcon));
    m_progressIcon->SetText(tr("Downloading") + QStringLiteral(" ..."));
    SetUpdateState(Downloading);
    m_progressBar->setValue(0);
    m_progressStatus->setText(QStringLiteral("0 MB/s"));
    {
        QMutexLocker lock(&m_bytesMutex);
        m_receivedBytes = 0;
    }
    m_lastSampledBytes = 0;
    m_speedTimer->start();
}

void BaseFirmwareInfoView::SetUpdatingState()
{
    m_progressIcon->SetIcon(QString::fromLatin1(kUpdatingIcon));
    m_progressIcon->SetText(tr("Updating"));
    SetUpdateState(Installing);
    m_progressBar->setValue(0);
    m_progressStatus->setText(QStringLiteral("0%"));
    // A further tick would overwrite the percentage with a speed.
    m_speedTimer->stop();
}

// The state changes before StartUpgrade runs, so the page already counts as upgrading during that
// call. The signal's 0 marks the start; OnUpgradeResult sends 1 at the end.
void BaseFirmwareInfoView::onUpgradeBtnClicked()
{
    if (!CheckBeforeUpgrade())
        return;
    SetUpdateState(UpdateRequested);
    emit UpdateStstusChanged(0);
    StartUpgrade();
}

// A failure goes back to the offer, so the user can try again. The signal's 1 is sent in both
// cases and says that the update is over, not that it worked.
void BaseFirmwareInfoView::OnUpgradeResult(bool success)
{
    if (success) {
        HXToastControl::ShowToast(this, tr("Upgrade successfully."), 3000);
        // The device confirmed the version it now runs: the page shows that one, as the latest,
        // until the device reports itself again.
        if (!m_latestVersion.isEmpty())
            m_currentVersion = m_latestVersion;
        ApplyVersionTexts();
        SetUpToDateState();
    } else {
        SetUpdateState(Updatable);
    }
    // Needed when a download fails: the timer is then still running, as only SetUpdatingState
    // would have stopped it.
    m_speedTimer->stop();
    emit UpdateStstusChanged(1);
}

// A name given through SetProductName wins over the device's own. The product code is kept because
// InitRestoreConfirmDialog chooses its warning by it.
void BaseFirmwareInfoView::ShowDeviceInfo(const QString& productCode, const QString& name,
                                          const QString& version, const QString& serialNumber,
                                          const QString& mac)
{
    m_currentVersion = version;
    m_title1->setText(m_productName.isEmpty() ? name : m_productName);
    m_snCopy->SetText(serialNumber);
    m_macCopy->SetText(mac);
    m_productCode = productCode;
    ApplyVersionTexts();
}

void BaseFirmwareInfoView::SetCurrentVersion(const QString& version)
{
    m_currentVersion = version;
    ApplyVersionTexts();
}

// The property is set before RePolish, which is what makes the style take notice of it.
void BaseFirmwareInfoView::SetUpToDateState()
{
    m_upgradeButton->setProperty("hasUpdate", false);
    m_upgradeButton->SetText(tr("Inspection Update"));
    RePolish(m_upgradeButton);
    SetUpdateState(UpToDate);
}

void BaseFirmwareInfoView::SetVersionInfo(const QString& version, const QString& description,
                                          qint64 size, bool isForced)
{
    if (IsUpgrading() && (version.isEmpty() || version != m_latestVersion))
        return;
    m_forced = isForced;
    m_description = description;
    m_latestVersion = version;
    m_firmwareSizeLabel->setText(FirmwareVersionRule::FormatByteSize(size));
    ApplyVersionTexts();
    m_describeEdit->m_textEdit->setHtml(ToLineHeightHtml(description, kNotesLineHeightPx));
}

HXLoadingControl* BaseFirmwareInfoView::CheckSpinner() const
{
    return m_checkSpinner.data();
}

// Without a main window there is no mask to carry the spinner, and it stays hidden.
void BaseFirmwareInfoView::ShowCheckSpinner()
{
    if (!m_checkSpinner)
        return;
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        window->showMask(m_checkSpinner, true);
        m_checkSpinner->show();
    }
}

// The spinner is only hidden and serves again for the next check.
void BaseFirmwareInfoView::HideCheckSpinner()
{
    if (!m_checkSpinner)
        return;
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->hidMask(m_checkSpinner);
    m_checkSpinner->hide();
}

// Shows a dialog that an Init method has built; without one it does nothing. The mask's owner is
// remembered beside the box, so that CloseDialog lifts the same mask that was put up here.
void BaseFirmwareInfoView::ShowDialog(ShownDialog& dialog)
{
    if (!dialog.box)
        return;
    dialog.mask = MaskOwnerRef(BaseMaskWidget::FindParentMaskWidget(dialog.box, true));
    if (BaseMaskWidget* owner = dialog.mask.Get())
        owner->showMask();
    // Changing a window flag hides the widget, so show has to come after it.
    dialog.box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.box->show();
}

// Hides the box but keeps it for another showing. The owner is cleared at the end, so a second
// call does not lift the mask again.
void BaseFirmwareInfoView::CloseDialog(ShownDialog& dialog)
{
    if (dialog.box && dialog.box->isVisible())
        dialog.box->hide();
    if (BaseMaskWidget* owner = dialog.mask.Get())
        owner->hidMask();
    dialog.mask.Clear();
}

// Closes first, so that the mask does not stay up after its dialog is gone. An empty box is
// allowed.
void BaseFirmwareInfoView::DeleteDialog(ShownDialog& dialog)
{
    CloseDialog(dialog);
    delete dialog.box.data();
    dialog.box.clear();
}

// Builds the list anew at each click from m_serials. The row map is emptied first, because the
// rows went with the old dialog.
void BaseFirmwareInfoView::onMultiSNBtnClicked()
{
    DeleteDialog(m_serial);
    m_serialRows.clear();
    auto* box = new BaseMessageBoxEx(this, {DialogButton(tr("Close"), "ButtonStyle1")});
    box->setObjectName(QStringLiteral("SerialNumberDialog"));
    box->hide();
    box->SetTitle(tr("Device SN") + QLatin1Char(':'), Qt::AlignCenter);
    m_serialRowsHolder = new QWidget(box);
    Column(m_serialRowsHolder, 0, 0, 0, 0, 4);
    for (auto it = m_serials.cbegin(); it != m_serials.cend(); ++it) {
        QWidget* row = BuildSerialRow(it.key(), it.value(), m_serialRowsHolder);
        m_serialRowsHolder->layout()->addWidget(row);
        m_serialRows.insert(it.key(), row);
    }
    box->SetWidget(m_serialRowsHolder, QMargins(0, 8, 0, 16));
    m_serial.box = box;
    // Closing only hides the box. Forgetting the holder is what tells SetSNList that the list is
    // no longer open; the next click deletes the box.
    connect(box, &BaseMessageBoxEx::buttonClicked, this, [this] {
        CloseDialog(m_serial);
        m_serialRows.clear();
        m_serialRowsHolder = nullptr;
    });
    ShowDialog(m_serial);
}

// Builds the question without showing it; ShowRestoreDialog does that. The text depends on
// m_productCode, so ShowDeviceInfo must have run before: "A5126" gets the warning about audio
// files and a second line, other codes one common sentence.
void BaseFirmwareInfoView::InitRestoreConfirmDialog()
{
    DeleteDialog(m_restore);
    auto* content = new QWidget;
    QVBoxLayout* layout = Column(content, 0, 0, 0, 0, 0);
    const auto centred = [layout, content](const QString& text, const char* style, bool wrap) {
        auto* label = new QLabel(text, content);
        label->setStyleSheet(QLatin1String(style));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // A wrapping label can shrink to a narrow column, so it is given a minimum width.
        if (wrap) {
            label->setMinimumWidth(536);
            label->setWordWrap(true);
        }
        layout->addWidget(label, 0, Qt::AlignHCenter);
    };
    centred(tr("Reset Device"), "font-size: 24px;", false);
    layout->addSpacing(32);
    if (m_productCode == QLatin1String("A5126")) {
        centred(tr("Device reseting will clear all your audio files and initialize all settings,also "
                   "pairing message maybe lost."),
                "font-size: 16px; color: #EB4F00;", true);
        layout->addSpacing(16);
        centred(tr("Are you sure to reset it?"), "color: #FFF; font-size: 16px;", false);
    } else {
        centred(tr("After restoring the factory settings, all previous settings will be cleared, do "
                   "you want to continue?"),
                "font-size: 16px;", true);
    }
    // Kept in a member because onRestoreConfirm recognises the answer by comparing buttons.
    m_restoreYes = DialogButton(tr("Yes"), nullptr);
    auto* box = new BaseMessageBoxEx(this, {DialogButton(tr("No"), "ButtonStyle1"), m_restoreYes});
    box->setObjectName(QStringLiteral("RestoreConfirmDialog"));
    box->hide();
    box->SetWidget(content, QMargins(0, 32, 0, 16));
    m_restore.box = box;
    connect(box, &BaseMessageBoxEx::buttonClicked, this, [this](HXButton* button) { onRestoreConfirm(button); });
}

void BaseFirmwareInfoView::ShowRestoreDialog()
{
    ShowDialog(m_restore);
}

// Replaces an earlier dialog, so each call can bring another text. It stays hidden until
// ShowBatteryDialog.
void BaseFirmwareInfoView::InitCheckBatteryDialog(QString text)
{
    DeleteDialog(m_battery);
    auto* box = new BaseMessageBoxEx(this, {DialogButton(tr("OK"), nullptr)});
    box->setObjectName(QStringLiteral("BatteryDialog"));
    box->hide();
    box->SetContent(text, Qt::AlignCenter);
    m_battery.box = box;
    connect(box, &BaseMessageBoxEx::buttonClicked, this, [this] { CloseDialog(m_battery); });
}

void BaseFirmwareInfoView::ShowBatteryDialog()
{
    ShowDialog(m_battery);
}

// Puts up the waiting control and does not start a reset itself. A control left from an earlier
// click is deleted first, so there is at most one. OnRestoreFinished takes it down.
void BaseFirmwareInfoView::onRestoreBtnClicked()
{
    delete m_resetting.data();
    m_resetting = new HXLoadingControl(this, tr("Resetting"), 100, 128, QSize(80, 80));
    m_resetting->setObjectName(QStringLiteral("ResettingControl"));
    m_resetting->hide();
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        window->showMask(m_resetting, true);
        m_resetting->show();
    }
}

// Closes the question whichever button was pressed and returns true only for Yes. The null test
// keeps a missing button from matching an unset m_restoreYes.
bool BaseFirmwareInfoView::onRestoreConfirm(HXButton* button)
{
    CloseDialog(m_restore);
    return button != nullptr && button == m_restoreYes;
}

void BaseFirmwareInfoView::OnRestoreFinished(bool ok)
{
    if (m_resetting) {
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->hidMask(m_resetting);
        m_resetting->hide();
        m_resetting->deleteLater();
        // Cleared at once, although the deletion is deferred, so that a new click or the
        // destructor does not handle the same control again.
        m_resetting.clear();
    }
    HXToastControl::ShowToast(nullptr, ok ? tr("Devices reset finished!") : tr("Devices reset fail!"), 2000);
}

// In a page of 1000 by 600 the bar lies at x = -30 and y = 600 - 72 = 528 and ends at 970. Its
// middle, 470, is within a pixel of the middle of the page's layout, whose margins of 170 and 232
// leave 170 to 768.
void BaseFirmwareInfoView::resizeEvent(QResizeEvent* event)
{
    IUpgradeView::resizeEvent(event);
    m_restoreBar->setGeometry(-30, height() - m_restoreBar->height(), width(), kRestoreBarHeight);
}
