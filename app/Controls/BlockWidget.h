#pragma once
// A panel run like a modal dialog: Exec shows it and waits in a local event loop until it
// finishes (hidden, finished() emitted, or destroyed), then returns its result.

#include "Controls/HXWidgetBase.h"

class BlockWidget : public HXWidgetBase {
    Q_OBJECT
public:
    explicit BlockWidget(QWidget* parent = nullptr);

    // Shows the panel and waits until it finishes; returns the result, -1 when the panel was
    // destroyed meanwhile. Timers, queued signals and posted tasks run while it waits.
    int Exec();
    int Result() const { return result; }

    // Hiding the panel finishes it.
    void setVisible(bool visible) override;

signals:
    void finished();

protected:
    // Set by subclasses before they finish; -1 until then.
    int result = -1;
};
