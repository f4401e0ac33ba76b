/*
 * Ties tab buttons to pages through one number: a page's index in m_pages is also its button's id
 * in the group and its place in the tab row. A click arrives in onGroupBtnClicked as that id,
 * which selects the page and the slide direction.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"

#include "Controls/HXButton.h"
#include "Controls/RollStackWidget.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackCommon.h"

#include <HXDevice/CameraDevice.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVBoxLayout>

CameraControlView::CameraControlView(std::shared_ptr<CameraDevice> device, std::shared_ptr<IEventTrack>,
                                     QWidget* parent, std::shared_ptr<DeviceCommandQueue> commands)
    : HXWidgetBase(parent), m_device(std::move(device)), m_commands(std::move(commands))
{
    // Uses the member, since the device parameter was moved from in the initializer list.
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabRow = new QWidget(this);
    m_tabRow->setFixedHeight(40);
    m_tabRowLayout = new QHBoxLayout(m_tabRow);
    m_tabRowLayout->setContentsMargins(16, 0, 16, 0);
    m_tabRowLayout->setSpacing(4);
    // The expanding spacer stays last: tabs are inserted before it and so are pushed to the left.
    m_tabRowLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pageStack = new RollStackWidget(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(8);
    layout->addWidget(m_tabRow);
    layout->addWidget(m_pageStack, 1);

    connect(m_tabGroup, &QButtonGroup::idClicked, this, &CameraControlView::onGroupBtnClicked);
}

void CameraControlView::AddPage(QWidget* page, QAbstractButton* button)
{
    if (!page || !button || m_pages.contains(page))
        return;
    // Taken before the append below, so the first page gets 0.
    const int index = m_pages.size();
    button->setCheckable(true);
    button->setParent(m_tabRow);
    m_tabRowLayout->insertWidget(index, button);
    m_tabGroup->addButton(button, index);
    m_pageStack->addWidget(page);
    m_pages.append(page);
}

HXButton* CameraControlView::AddTab(QWidget* page, const char* icon, bool checked, int eventId)
{
    auto* button = new HXButton(this);
    button->setObjectName(QStringLiteral("ControlToolButton"));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setCheckable(true);
    button->setChecked(checked);
    // The clicked signal does not fire for setChecked, so the tab checked at the start is not
    // reported.
    connect(button, &QPushButton::clicked, button, [eventId] { TrackEvent(eventId, 0); });
    AddPage(page, button);
    return button;
}

void CameraControlView::onGroupBtnClicked(int id)
{
    if (id < 0 || id >= m_pages.size())
        return;
    // Gives -1 when the stack's current widget is not in the list; a valid id then takes the first
    // branch.
    const int current = m_pages.indexOf(m_pageStack->currentWidget());
    // From page 0 to page 2 the flag is false, back from 2 to 0 it is true. A click on the current
    // tab does nothing.
    if (id > current)
        m_pageStack->setCurrentWidget(m_pages.at(id), false);
    else if (id < current)
        m_pageStack->setCurrentWidget(m_pages.at(id), true);
}
