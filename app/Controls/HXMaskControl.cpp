/*
 * Covers its owner with a stack of pages, each holding one widget or layout, and dims the
 * background as the top page asks. showMask wraps the object in a page and AddPage records it
 * under the object's address with a rising order number. hidMask takes the object back before its
 * page is deleted, then UpdateAfterRemoval brings up the newest remaining page or hides the
 * overlay. Objects destroyed meanwhile are dropped through their destroyed signal.
 */
#include "Controls/HXMaskControl.h"

#include "Controls/BlockWidget.h"

#include <QGridLayout>
#include <QLayout>
#include <QStackedLayout>

// The leading pair is the alpha: CC is 204 of 255, or 80 percent black, and 88 in the next style
// is 136, about 53 percent.
const char* const HXMaskControl::kStyleInitial = "#_Mask{background-color: #CC000000;}";
const char* const HXMaskControl::kStyleDimmed = "#_Mask{background-color: #88000000;}";
const char* const HXMaskControl::kStyleTransparent = "#_Mask{background-color: #00000000;}";

namespace {

// Nested layouts are searched as well, while spacers are passed over.
void CollectLayoutWidgets(QLayout* layout, QList<QPointer<QWidget>>& widgets)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            widgets.append(widget);
        else if (QLayout* child = item->layout())
            CollectLayoutWidgets(child, widgets);
    }
}

} // namespace

HXMaskControl::HXMaskControl(QWidget* owner) : HXWidgetBase(owner)
{
    // The selectors in the style strings match this name, so the two must change together.
    setObjectName("_Mask");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(kStyleInitial);
    hide();
    m_stack = new QStackedLayout(this);
    // StackAll keeps lower pages visible beneath the current one.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_stack->setContentsMargins(0, 0, 0, 0);
    connect(m_stack, &QStackedLayout::widgetRemoved, this, [this](int) {
        if (m_stack->count() < 1)
            hide();
    });
}

// The base class deletes the children after the maps are gone. Without the disconnects their
// signals would still run the handlers on those maps.
HXMaskControl::~HXMaskControl()
{
    // The pages and their objects go with the overlay; their deletion needs no bookkeeping.
    for (auto& entry : m_pages)
        disconnect(entry.second.destroyedConnection);
    for (auto& entry : m_keptLayouts)
        disconnect(entry.second.destroyedConnection);
    disconnect(m_stack, nullptr, this, nullptr);
}

int HXMaskControl::PageCount() const
{
    return int(m_pages.size());
}

bool HXMaskControl::HasPage(const QObject* object) const
{
    return m_pages.count(object) != 0;
}

void HXMaskControl::showMask(QWidget* widget, bool dim)
{
    if (!widget)
        return;
    if (m_pages.count(widget)) {
        // Already on the overlay: bring its page to the top.
        Page& entry = m_pages[widget];
        entry.dim = dim;
        // With A at order 1 and B at 2, showing A again makes it 3, so B returns to the top when A
        // leaves.
        entry.order = ++m_nextOrder;
        m_stack->setCurrentWidget(entry.page);
        widget->show();
        raise();
        show();
        SetDimmed(dim);
        return;
    }
    widget->setParent(this);
    auto* page = new QWidget(this);
    page->setObjectName("MaskPage");
    auto* grid = new QGridLayout(page);
    grid->addWidget(widget, 0, 0);
    // Changing a widget's parent hides it, so it has to be shown again.
    widget->show();
    AddPage(widget, page, dim);
}

void HXMaskControl::showMask(QWidget* widget)
{
    showMask(widget, true);
}

void HXMaskControl::showMask(QLayout* layout)
{
    // A layout already on the overlay is left as it stands, not raised as a widget is.
    if (!layout || m_pages.count(layout))
        return;
    auto* page = new QWidget(this);
    page->setObjectName("MaskPage");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    // A layout taken back earlier is kept by the overlay; free it for its new page.
    if (layout->parent() == this)
        layout->setParent(nullptr);
    grid->addLayout(layout, 0, 0);
    auto kept = m_keptLayouts.find(layout);
    // hidMask hid these widgets one by one, so each needs its own show. The kept entry then goes,
    // since AddPage sets up a new destroyed handler for the layout.
    if (kept != m_keptLayouts.end()) {
        for (const QPointer<QWidget>& widget : kept->second.widgets)
            if (widget)
                widget->show();
        disconnect(kept->second.destroyedConnection);
        m_keptLayouts.erase(kept);
    }
    AddPage(layout, page, true);
}

int HXMaskControl::showMaskBlock(BlockWidget* block)
{
    if (!block)
        return 0;
    // The block may be deleted while Exec runs. ForgetDestroyed has then removed its page, and the
    // pointer must not be used again.
    QPointer<BlockWidget> guard(block);
    showMask(block, true);
    const int result = block->Exec();
    if (guard)
        hidMask(guard.data());
    return result;
}

void HXMaskControl::showMask()
{
    raise();
    show();
    SetDimmed(true);
}

void HXMaskControl::hidMask()
{
    // Removes no page: the overlay stays visible as long as one is left.
    UpdateAfterRemoval();
}

void HXMaskControl::hidMask(QWidget* widget)
{
    if (!widget)
        return;
    if (m_pages.count(widget)) {
        // Moves the widget out of its page, which would otherwise delete it along with itself.
        widget->setParent(this);
        widget->hide();
        RemovePage(widget);
    }
    UpdateAfterRemoval();
}

void HXMaskControl::hidMask(QLayout* layout)
{
    if (!layout)
        return;
    if (m_pages.count(layout)) {
        // The layout's widgets belong to the page; keep them, hidden, with the overlay.
        QList<QPointer<QWidget>> widgets;
        CollectLayoutWidgets(layout, widgets);
        layout->setParent(this);
        for (const QPointer<QWidget>& widget : widgets) {
            widget->setParent(this);
            widget->hide();
        }
        KeptLayout& kept = m_keptLayouts[layout];
        kept.widgets = widgets;
        // If the layout dies while kept, its entry must go too, or a later layout at the same
        // address would find it.
        kept.destroyedConnection = connect(layout, &QObject::destroyed, this,
                                           [this, layout] { m_keptLayouts.erase(layout); });
        RemovePage(layout);
    }
    UpdateAfterRemoval();
}

void HXMaskControl::AddPage(QObject* object, QWidget* page, bool dim)
{
    Page entry;
    entry.page = page;
    entry.dim = dim;
    entry.order = ++m_nextOrder;
    // The handler uses the pointer as a map key only, because the object is already being
    // destroyed when the signal comes.
    entry.destroyedConnection =
        connect(object, &QObject::destroyed, this, [this, object] { ForgetDestroyed(object); });
    m_pages[object] = entry;
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    raise();
    show();
    SetDimmed(dim);
}

void HXMaskControl::RemovePage(QObject* object)
{
    auto found = m_pages.find(object);
    if (found == m_pages.end())
        return;
    // Read before the erase, which invalidates the iterator.
    QWidget* page = found->second.page;
    disconnect(found->second.destroyedConnection);
    m_pages.erase(found);
    m_stack->removeWidget(page);
    page->deleteLater();
}

void HXMaskControl::ForgetDestroyed(QObject* object)
{
    // A widget or layout deleted while it stood on the overlay takes its page with it.
    if (!m_pages.count(object))
        return;
    RemovePage(object);
    UpdateAfterRemoval();
}

void HXMaskControl::SetDimmed(bool dim)
{
    setStyleSheet(dim ? kStyleDimmed : kStyleTransparent);
}

void HXMaskControl::UpdateAfterRemoval()
{
    if (m_pages.empty()) {
        hide();
        return;
    }
    const Page* top = nullptr;
    // The map is sorted by address, not by age, so the newest page has to be searched for: among
    // orders 1, 3 and 2 the page with 3 wins, and its dim value is applied.
    for (const auto& entry : m_pages)
        if (!top || entry.second.order > top->order)
            top = &entry.second;
    m_stack->setCurrentWidget(top->page);
    SetDimmed(top->dim);
}
