#include "Controls/FirstShowGeometry.h"

#include <QLayout>
#include <QWidget>

void SizeBeforeNativeWindow(QWidget* window)
{
    if (!window || !window->isWindow() || window->testAttribute(Qt::WA_WState_Created))
        return;
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate();
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
        // As the show itself does: a size taken from the content is no size the owner chose.
        window->setAttribute(Qt::WA_Resized, false);
    }
}
