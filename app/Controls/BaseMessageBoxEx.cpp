/*
 * Makes one hidden row widget per area up front; each setter then empties its row and either
 * refills and shows it or hides it. The caller's buttons move into the last row, and a release
 * goes to OnReleased, which records the button, asks the callback and may end the dialog. done()
 * gets 0 for every button, so the choice is read from ClickedButton() or buttonClicked, not from
 * exec(). The gap above the title depends on the icon and the close button, so the setters
 * recompute it.
 */
#include "Controls/BaseMessageBoxEx.h"

#include "Controls/HXButton.h"
#include "Controls/SafeLinkOpener.h"
#include "Controls/StyleSheetFiles.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One entry per Area in enum order, as left, top, right, bottom, so a new area needs an entry at
// the same place. The gap above lies inside each area and vanishes when the area is hidden; the
// button row's is 40.
const QMargins kAreaMargins[BaseMessageBoxEx::AreaCount] = {
    {0, 32, 0, 0}, {0, 32, 0, 0}, {0, 32, 0, 0}, {0, 20, 0, 0}, {0, 20, 0, 0}, {0, 40, 0, 0},
};

} // namespace

QString ToLineHeightHtml(const QString& text, int lineHeightPx)
{
    QString html;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        html += QStringLiteral("<div style=\"line-height:%1px;\">%2</div>").arg(lineHeightPx).arg(line);
    return html;
}

BaseMessageBoxEx::BaseMessageBoxEx(QWidget* parent, const QList<HXButton*>& buttons, ClickCallback onClick)
    : HXDialogBase(parent, false), m_buttons(buttons), m_onClick(std::move(onClick))
{
    setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    setObjectName("BaseMessageBox");

    auto* main = new QVBoxLayout;
    main->setSpacing(0);
    for (int i = 0; i < AreaCount; ++i) {
        m_areas[i] = new QWidget(this);
        auto* layout = new QHBoxLayout(m_areas[i]);
        layout->setContentsMargins(kAreaMargins[i]);
        if (i != IconArea)
            m_areas[i]->setFixedWidth(534);
        m_areas[i]->hide();
        main->addWidget(m_areas[i]);
    }

    QHBoxLayout* row = AreaLayout(ButtonArea);
    row->setAlignment(Qt::AlignCenter);
    row->setSpacing(16);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (HXButton* button : m_buttons) {
        // setParent hides a widget, hence the show() below; the pointers must not be null.
        button->setParent(this);
        button->setMinimumSize(160, 48);
        button->show();
        connect(button, &QAbstractButton::released, this, [this, button] { OnReleased(button); });
        row->addWidget(button);
    }
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_areas[ButtonArea]->setVisible(!m_buttons.isEmpty());

    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setContentsMargins(32, 0, 32, 32);
    setLayout(main);
    resize(600, 240);
    setMinimumSize(600, 240);

    HXButton* close = CloseButton();
    // Cuts the close button's earlier connections, so that a release runs just the handler below,
    // which clears the choice before closing.
    disconnect(close, nullptr, nullptr, nullptr);
    connect(close, &QAbstractButton::released, this, [this] {
        m_clicked = nullptr;
        this->close();
    });
    UpdateTitleMargin();
}

QHBoxLayout* BaseMessageBoxEx::AreaLayout(Area area) const
{
    return static_cast<QHBoxLayout*>(m_areas[area]->layout());
}

// The choice is stored before the callback runs, so a refused click counts as the last button too.
// An empty callback means yes. On yes done() comes first, so receivers of buttonClicked find the
// dialog already hidden.
void BaseMessageBoxEx::OnReleased(HXButton* button)
{
    m_clicked = button;
    if (m_onClick && !m_onClick(button)) {
        emit buttonClicked(button);
        return;
    }
    done(0);
    emit buttonClicked(button);
}

void BaseMessageBoxEx::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject().
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void BaseMessageBoxEx::SetCloseButtonVisible(bool visible)
{
    HXDialogBase::SetCloseButtonVisible(visible);
    UpdateTitleMargin();
    RaiseCloseButton();
}

void BaseMessageBoxEx::UpdateTitleMargin()
{
    // Counts items instead of asking for visibility, since a child of a dialog not yet shown is
    // never visible.
    const bool hasIcon = AreaLayout(IconArea)->count() > 0;
    QMargins margins = AreaLayout(TitleArea)->contentsMargins();
    margins.setTop(hasIcon || IsCloseButtonVisible() ? 16 : 32);
    AreaLayout(TitleArea)->setContentsMargins(margins);
}

void BaseMessageBoxEx::ClearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // deleteLater keeps the widget alive until the event loop runs, as it may be the one
            // whose signal led here; hiding takes it off the screen at once.
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* child = item->layout()) {
            child->deleteLater();
        }
        delete item;
    }
}

void BaseMessageBoxEx::FillPicture(Area area, const QPixmap& pixmap, int width, int height,
                                   Qt::Alignment alignment)
{
    ClearLayout(AreaLayout(area));
    if (pixmap.isNull()) {
        m_areas[area]->hide();
    } else {
        auto* label = new QLabel(m_areas[area]);
        label->setScaledContents(true);
        label->setPixmap(pixmap);
        // One negative size is enough to use the pixmap's own: 64 by -1 with a 48 by 48 pixmap
        // gives 48 by 48. Otherwise the pixmap is stretched, whatever its proportions.
        if (width < 0 || height < 0)
            label->setFixedSize(pixmap.size());
        else
            label->setFixedSize(width, height);
        AreaLayout(area)->addWidget(label, 0, alignment);
        m_areas[area]->show();
    }
    UpdateTitleMargin();
}

void BaseMessageBoxEx::SetIcon(const QPixmap& pixmap, int width, int height, Qt::Alignment alignment)
{
    FillPicture(IconArea, pixmap, width, height, alignment);
}

void BaseMessageBoxEx::SetImage(const QPixmap& pixmap, int width, int height, Qt::Alignment alignment)
{
    FillPicture(PictureArea, pixmap, width, height, alignment);
}

void BaseMessageBoxEx::SetTitle(const QString& text, Qt::Alignment alignment)
{
    ClearLayout(AreaLayout(TitleArea));
    if (text.isEmpty()) {
        m_areas[TitleArea]->hide();
    } else {
        auto* label = new QLabel(text, m_areas[TitleArea]);
        label->setObjectName("Title1");
        label->setWordWrap(true);
        label->setAlignment(alignment);
        SafeLinkOpener::Attach(label);
        AreaLayout(TitleArea)->addWidget(label);
        m_areas[TitleArea]->show();
    }
    setWindowTitle(text);
    UpdateTitleMargin();
}

void BaseMessageBoxEx::SetContent(const QString& text, Qt::Alignment alignment)
{
    ClearLayout(AreaLayout(ContentArea));
    if (text.isEmpty()) {
        m_areas[ContentArea]->hide();
    } else {
        auto* label = new QLabel(ToLineHeightHtml(text, 24), m_areas[ContentArea]);
        label->setObjectName("Content0");
        label->setWordWrap(true);
        label->setAlignment(alignment);
        SafeLinkOpener::Attach(label);
        AreaLayout(ContentArea)->addWidget(label);
        m_areas[ContentArea]->show();
    }
    UpdateTitleMargin();
}

void BaseMessageBoxEx::SetWidget(QWidget* widget, const QMargins& margins)
{
    // The widget set before is deleted here, so the same one must not be passed twice.
    ClearLayout(AreaLayout(WidgetArea));
    if (!widget) {
        m_areas[WidgetArea]->hide();
    } else {
        AreaLayout(WidgetArea)->setContentsMargins(margins);
        AreaLayout(WidgetArea)->addWidget(widget);
        widget->show();
        m_areas[WidgetArea]->show();
    }
    UpdateTitleMargin();
}
