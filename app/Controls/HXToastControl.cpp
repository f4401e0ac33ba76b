/*
 * Shows a short text in a frameless window and removes it by a timer. Both static functions make a
 * new toast per call, fill it, show it and leave it to a single-shot timer that closes and deletes
 * it, so the caller keeps no pointer. They differ in placing: ShowToastAt works out a position
 * from the anchor.
 */
#include "Controls/HXToastControl.h"

#include "Controls/StyleSheetFiles.h"

#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kWrapWidthPx = 260;
}

HXToastControl::HXToastControl(QWidget* parent) : HXDialogBase(parent, false)
{
    setObjectName("HXToastControl");
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css"));
    // A notice that takes no input stands outside the window manager, as a tool tip does: a
    // managed window may be reported at its new frame's corner instead of its place.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint);
    m_text = new QLabel(this);
    m_text->setObjectName("Content1");
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(16, 14, 16, 14);
    // The window follows the label's size, so setting the text is enough to resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_text);
    setLayout(layout);
}

void HXToastControl::SetText(const QString& text)
{
    // The style sheet sets the label's font; measure with it.
    m_text->ensurePolished();
    // A text of exactly 260 px stays on one line. Nothing here turns wrapping off again, so a
    // toast that has wrapped once keeps the fixed width for later texts.
    if (QFontMetrics(m_text->font()).horizontalAdvance(text) > kWrapWidthPx) {
        m_text->setFixedWidth(kWrapWidthPx);
        m_text->setWordWrap(true);
        m_text->setAlignment(Qt::AlignCenter);
    }
    m_text->setText(text);
}

void HXToastControl::ShowToast(QWidget* parent, const QString& text, int milliseconds)
{
    // The parent may delete the toast before the time is up; the pointer then turns null and the
    // timer does nothing.
    QPointer<HXToastControl> toast = new HXToastControl(parent);
    toast->SetText(text);
    toast->show();
    QTimer::singleShot(milliseconds, [toast] {
        if (!toast)
            return;
        qDebug().noquote() << toast->m_text->text() + " toast close!";
        toast->close();
        toast->deleteLater();
    });
}

void HXToastControl::ShowToastAt(QWidget* anchor, const QString& text, int side, int milliseconds)
{
    QPointer<HXToastControl> toast = new HXToastControl(anchor);
    toast->SetText(text);
    if (anchor) {
        const QPoint g = anchor->mapToGlobal(QPoint(0, 0));
        const QSize hint = toast->sizeHint();
        const int w = anchor->width();
        const int h = anchor->height();
        QPoint position = g;
        switch (side) {
        case 0:
            // For an anchor at (500, 200) of 40 by 40 and a toast of 120 by 48, side 0 gives (372,
            // 196), side 1 (548, 196), side 2 (460, 144) and side 3 (460, 248). Another side value
            // leaves the toast on the anchor's top left corner.
            position = QPoint(g.x() - hint.width() - 8, g.y() + h / 2 - hint.height() / 2);
            break;
        case 1:
            position = QPoint(g.x() + w + 8, g.y() + h / 2 - hint.height() / 2);
            break;
        case 2:
            position = QPoint(g.x() + w / 2 - hint.width() / 2, g.y() - hint.height() - 8);
            break;
        case 3:
            position = QPoint(g.x() + w / 2 - hint.width() / 2, g.y() + h + 8);
            break;
        default:
            break;
        }
        toast->showNormal();
        // Moving after showing lets this position win over one set while the window appears.
        toast->move(position);
    } else {
        toast->show();
    }
    QTimer::singleShot(milliseconds, [toast] {
        if (!toast)
            return;
        toast->close();
        toast->deleteLater();
    });
}
