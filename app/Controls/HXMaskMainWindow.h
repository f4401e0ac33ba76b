#pragma once
// A main window with its own overlay covering the whole window, tool bars included.

#include "Controls/BaseMaskWidget.h"

#include <QMainWindow>

class HXMaskMainWindow : public QMainWindow, public BaseMaskWidget {
    Q_OBJECT
public:
    explicit HXMaskMainWindow(QWidget* parent = nullptr);

    HXMaskControl* GetMaskControl() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HXMaskControl* m_maskControl = nullptr;
};
