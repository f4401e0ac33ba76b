#pragma once
// A white picture book of up to five pages (title, picture, text) with left and right arrows and
// a close button. It is a BlockWidget: its owner runs it with Exec under the window's mask until
// the user closes it.

#include "Controls/BlockWidget.h"

#include <memory>

class QPixmap;

class HXTipPictureWidget : public BlockWidget {
    Q_OBJECT
public:
    explicit HXTipPictureWidget(QWidget* parent = nullptr);
    ~HXTipPictureWidget() override;

    // The number of pages the arrows step through; more than five is logged and kept.
    void setIndexCount(int count);
    // Fills page index + 1 (index 0 to 4) with a picture made at `scale` times its display
    // size; any other index is logged and ignored. The arrows follow either way.
    void setIndexCountext(int index, const QString& title, const QPixmap& picture, const QString& text,
                          int scale);
    // The same with a picture file, decoded when its page first shows.
    void setIndexCountext(int index, const QString& title, const QString& picturePath, const QString& text,
                          int scale);
    // Shows that page; the arrows follow at the next arrow press or setIndexCountext.
    void setCurrentIndex(int index);
    int currentIndex() const;

signals:
    void closeBtnClicked();

public slots:
    // Emits closeBtnClicked and hides the tip, which ends a running Exec.
    void on_closeButton_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_right_clicked();

private:
    void UpdateArrows();

    struct Form;
    std::unique_ptr<Form> m_form;
    int m_count = 0;
};
