#pragma once
// One page of a beginner guide: a title, a picture and a paragraph below it.

#include "Controls/HXWidgetBase.h"

class QLabel;
class QPixmap;

class BaseGuideView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit BaseGuideView(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // A width or height below 0 shows the picture at its own size.
    void SetContentPixmap(const QPixmap& pixmap, int width, int height, Qt::Alignment alignment);
    // An empty text hides the paragraph.
    void SetDetailText(const QString& text, Qt::Alignment alignment);

private:
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QLabel* m_detail = nullptr;
};
