#pragma once
// Root of the kit's plain widgets: paints style-sheet backgrounds, owns the Dispatcher through
// which other threads hand work to the GUI thread, and re-applies its texts on a language change.

#include "Common/Dispatcher.h"

#include <QPointer>
#include <QWidget>

class HXWidgetBase : public QWidget {
    Q_OBJECT
public:
    explicit HXWidgetBase(QWidget* parent = nullptr);

    // A copy of the guarded pointer to this widget's dispatcher; null once the widget is gone.
    // Take it on the GUI thread before starting work elsewhere.
    QPointer<Dispatcher> GetDispatcher() const;

    // Sets every translated text of the widget; called again on each language change.
    virtual void RetranslateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointer<Dispatcher> m_dispatcher;
};
