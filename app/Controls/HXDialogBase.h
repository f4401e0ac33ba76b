#pragma once
// The base of the kit's dialogs: a frameless, translucent window painted by its "BackgroundLabel"
// and the style sheets, with an optional close button in its top-right corner and an overlay of
// its own; it can be dragged by any free spot and centres itself on its window when first sized.

#include "Controls/BaseMaskWidget.h"
#include "Controls/DialogDragState.h"

#include "Common/Dispatcher.h"

#include <QDialog>
#include <QPointer>

class HXButton;
class QLabel;

class HXDialogBase : public QDialog, public BaseMaskWidget {
    Q_OBJECT
public:
    explicit HXDialogBase(QWidget* parent = nullptr, bool closeButtonVisible = true);

    virtual void SetCloseButtonVisible(bool visible);
    virtual void RetranslateUi();

    bool IsCloseButtonVisible() const;
    void RaiseCloseButton();
    // Centres the dialog on its window: the first ancestor that is a window, else the first
    // top-level main window, else the available area of its screen.
    void MoveToParentCenter();

    HXMaskControl* GetMaskControl() override;
    // The first show places the dialog at its final size before its native window is made.
    void setVisible(bool visible) override;
    QPointer<Dispatcher> GetDispatcher() const { return m_dispatcher; }

protected:
    HXButton* CloseButton() const { return m_closeButton; }
    QLabel* BackgroundLabel() const { return m_background; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_background = nullptr;
    HXButton* m_closeButton = nullptr;
    QPointer<Dispatcher> m_dispatcher;
    DialogDragState m_drag;
    bool m_firstResize = true;
    HXMaskControl* m_maskControl = nullptr;
};
