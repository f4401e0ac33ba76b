/*
 * Runs a panel modally with a nested event loop that finished() or the panel's destruction ends.
 */
#include "Controls/BlockWidget.h"

#include <QEventLoop>
#include <QPointer>

BlockWidget::BlockWidget(QWidget* parent) : HXWidgetBase(parent) {}

int BlockWidget::Exec()
{
    QPointer<BlockWidget> self(this);
    bool finishedEarly = false;
    // A panel that finishes while it is being shown leaves nothing to wait for.
    const QMetaObject::Connection early =
        connect(this, &BlockWidget::finished, this, [&finishedEarly] { finishedEarly = true; });
    show();
    // Code run by show() can delete the panel; no member may be used before this check.
    if (!self)
        return -1;
    disconnect(early);
    if (!finishedEarly) {
        QEventLoop loop;
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(this, &BlockWidget::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The same holds for code run by the loop.
    return self ? self->result : -1;
}

void BlockWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible)
        emit finished();
}
