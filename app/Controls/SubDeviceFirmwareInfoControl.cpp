/*
 * Builds a block with a centred picture over a serial number line and a version line, plus an
 * animated indicator that floats outside the layout. Because no layout manages the indicator, its
 * position is computed from the serial title's place, once at construction and again on each
 * resize. The fixed captions start empty and are filled by the translation method, which can be
 * called again for another language. The labels hold the serial number and version themselves, so
 * copying and reading take the text from them.
 */
#include "Controls/SubDeviceFirmwareInfoControl.h"

#include "Controls/HXCopyLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {

constexpr int kIndicatorPx = 16;
constexpr int kRightMarginPx = 8;
constexpr int kVersionGapPx = 6;

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QHBoxLayout* Row()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

} // namespace

SubDeviceFirmwareInfoControl::SubDeviceFirmwareInfoControl(const QString& picturePath, const QString& serialNumber,
                                                           const QString& version, QWidget* parent)
    : HXWidgetBase(parent)
{
    m_picture = new QLabel(this);
    m_picture->setFixedSize(100, 100);
    // The pixmap is stretched to the 100 by 100 square, whatever its own size or proportions.
    m_picture->setScaledContents(true);
    m_picture->setPixmap(QPixmap(picturePath));
    m_serialTitle = NamedLabel("SubDeviceSNTitle", QString(), this);
    m_serialNumber = NamedLabel("SubDeviceSN", serialNumber, this);
    m_copy = new HXCopyLabel(this);
    m_copy->setObjectName("SNCopyLabel");
    m_copy->setFixedHeight(16);
    m_versionTitle = NamedLabel("SubDeviceVerTitle", QString(), this);
    m_version = NamedLabel("SubDeviceVersion", version, this);
    // Created after the other children, the indicator lies above them where they overlap.
    m_loading = new QLabel(this);
    m_loading->setFixedSize(kIndicatorPx, kIndicatorPx);
    m_movie = new QMovie(":/Images/Images/Common/Icons/SubUpdating.webp", QByteArray(), this);
    // Frames are scaled to the label, which would otherwise cut off a larger animation.
    m_movie->setScaledSize(m_loading->size());
    m_loading->setMovie(m_movie);
    m_movie->start();

    QHBoxLayout* pictureRow = Row();
    // Equal stretches on both sides keep the fixed-size picture centred.
    pictureRow->addStretch();
    pictureRow->addWidget(m_picture);
    pictureRow->addStretch();
    QHBoxLayout* serialRow = Row();
    serialRow->addWidget(m_serialNumber);
    serialRow->addStretch();
    serialRow->addWidget(m_copy);
    QHBoxLayout* versionRow = Row();
    versionRow->setSpacing(kVersionGapPx); // the version never touches its title
    versionRow->addWidget(m_versionTitle);
    versionRow->addStretch();
    versionRow->addWidget(m_version);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, kRightMarginPx, 8);
    layout->setSpacing(0);
    layout->addLayout(pictureRow);
    layout->addWidget(m_serialTitle);
    layout->addLayout(serialRow);
    layout->addSpacing(4);
    layout->addLayout(versionRow);

    // Connected to the copy control's click, so the clipboard receives the serial number shown at
    // that moment.
    connect(m_copy, &HXCopyLabel::clicked, this, &SubDeviceFirmwareInfoControl::onSnCopyBtnClicked);
    RetranslateUi();
    // A first position only, as the layout has not yet settled; the resize handler corrects it.
    PlaceLoadingIndicator();
}

void SubDeviceFirmwareInfoControl::RetranslateUi()
{
    m_serialTitle->setText(tr("Device SN") + ":");
    m_versionTitle->setText(tr("Current Version") + ":");
    m_copy->SetCopySuccessText(tr("Copy Successful"));
}

void SubDeviceFirmwareInfoControl::onSnCopyBtnClicked()
{
    QGuiApplication::clipboard()->setText(m_serialNumber->text(), QClipboard::Clipboard);
}

void SubDeviceFirmwareInfoControl::SetLoadingVisible(bool visible)
{
    m_loading->setVisible(visible);
    // The animation only runs while it can be seen.
    m_movie->setPaused(!visible);
}

void SubDeviceFirmwareInfoControl::SetVersionText(const QString& version)
{
    m_version->setText(version);
}

QString SubDeviceFirmwareInfoControl::VersionText() const
{
    return m_version->text();
}

void SubDeviceFirmwareInfoControl::ShowPictureOnly()
{
    setStyleSheet("background: transparent");
    // The casts give the braced list a single element type, which the loop needs since the labels
    // have different classes. The hidden parts keep their texts, and no method here shows them
    // again.
    for (QWidget* part : {static_cast<QWidget*>(m_serialTitle), static_cast<QWidget*>(m_serialNumber),
                          static_cast<QWidget*>(m_versionTitle), static_cast<QWidget*>(m_version),
                          static_cast<QWidget*>(m_copy)})
        part->hide();
    SetLoadingVisible(false);
}

void SubDeviceFirmwareInfoControl::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    PlaceLoadingIndicator();
}

void SubDeviceFirmwareInfoControl::PlaceLoadingIndicator()
{
    // The indicator's right edge keeps the layout's right margin and its bottom meets the serial
    // title's top. At width 200 with the title at y 100, the 16 pixel indicator goes to 200 - 16 -
    // 8 = 176 and 100 - 16 = 84.
    m_loading->move(width() - m_loading->width() - kRightMarginPx, m_serialTitle->y() - m_loading->height());
}
