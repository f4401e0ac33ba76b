/*
 * Provides the frame the camera pages share: a list panel for their items, the command queue for
 * device calls, and helpers for help dialogs, separators, the reset row and usage events. A
 * derived page supplies the Init and load steps and adds its widgets through AddItem. BuildPage
 * runs those steps in an order that lets each find what it needs.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraPageView.h"

#include "Common/CoreLinks.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXHelpTipDiolog.h"
#include "Controls/HXListPanel.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"

#include <HXDevice/CameraDevice.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CameraPageView::CameraPageView(std::shared_ptr<CameraDevice> device, QWidget* parent,
                               std::shared_ptr<DeviceCommandQueue> commands)
    : HXWidgetBase(parent), m_device(std::move(device)), m_commands(std::move(commands))
{
    // Uses m_device, not the parameter, which has already been moved from.
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);
    m_itemList = new HXListPanel(this);
    m_itemList->setAttribute(Qt::WA_StyledBackground, true);
    m_itemList->SetContentsMargins(0, 0, 6, 0);
    m_itemList->SetItemMargins(0, 0, 4, 32);
    m_itemList->SetItemSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 0, 0);
    layout->addWidget(m_itemList);
}

CameraPageView::~CameraPageView()
{
    // The dialogs are not children of the page, so Qt would not delete them with it. One already
    // destroyed together with the main window has a null QPointer, and deleting null does nothing.
    for (const QPointer<HXHelpTipDiolog>& dialog : m_helpDialogs)
        delete dialog.data();
}

void CameraPageView::BuildPage()
{
    // The rows must exist before signals are connected to them, and before values and texts are
    // set on them.
    InitUi();
    InitConnections();
    LoadDeviceValues();
    RetranslateUi();
}

void CameraPageView::AddItem(QWidget* item)
{
    if (item)
        m_itemList->AddItem(item);
}

HXHelpTipDiolog* CameraPageView::MakeHelpDialog(const QString& title, const QString& picture, const QString& text)
{
    QWidget* window = nullptr;
    if (IMainWindowServices* services = CoreLinks::MainWindow())
        window = services->mainWidget();
    auto* dialog = new HXHelpTipDiolog(title, picture, text, window);
    dialog->hide();
    m_helpDialogs.append(dialog);
    return dialog;
}

void CameraPageView::RunHelpDialog(QDialog* dialog)
{
    if (dialog)
        ExecDialogWithMask(dialog);
}

QWidget* CameraPageView::MakeSeparatorLine(QWidget* parent, int top, int bottom)
{
    auto* separator = new QWidget(parent);
    separator->setAttribute(Qt::WA_StyledBackground, true);
    // The margins take top + bottom, which leaves one pixel for the line: 16 and 0 give a height
    // of 17.
    separator->setFixedHeight(top + bottom + 1);
    auto* layout = new QHBoxLayout(separator);
    layout->setContentsMargins(16, top, 16, bottom);
    auto* line = new QLabel(separator);
    line->setObjectName(QStringLiteral("CameraLineLabel"));
    layout->addWidget(line);
    return separator;
}

QWidget* CameraPageView::MakeResetRow(QWidget* parent, QPushButton*& button)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("ResetBtnWidget"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    button = new QPushButton(row);
    button->setCursor(Qt::PointingHandCursor);
    button->setContentsMargins(8, 0, 8, 0);
    button->setIconSize(QSize(16, 16));
    button->setText(QStringLiteral("Reset"));
    layout->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignTop);
    return row;
}

QSize CameraPageView::StoredSize(CameraDevice& camera)
{
    // Starting from 0 gives a size of 0 x 0 if the camera call leaves the values untouched.
    unsigned width = 0, height = 0;
    camera.getResolution(width, height);
    return QSize(int(width), int(height));
}

void CameraPageView::Track(int eventId, const QString& value)
{
    TrackEvent(eventId, 0, value);
}
