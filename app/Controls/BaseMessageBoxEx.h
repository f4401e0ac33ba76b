#pragma once
// The message box built from optional areas stacked top to bottom: icon, title, picture, text,
// a custom widget and a row of buttons. A released button ends the box unless the click
// callback answers false; Escape never closes it.

#include "Controls/HXDialogBase.h"

#include <QList>
#include <QMargins>

#include <functional>

class HXButton;
class QHBoxLayout;
class QLayout;

class BaseMessageBoxEx : public HXDialogBase {
    Q_OBJECT
public:
    using ClickCallback = std::function<bool(HXButton*)>;

    BaseMessageBoxEx(QWidget* parent, const QList<HXButton*>& buttons, ClickCallback onClick = {});

    void SetCloseButtonVisible(bool visible) override;

    // Each setter replaces its area's content; an empty value hides the area.
    void SetIcon(const QPixmap& pixmap, int width, int height, Qt::Alignment alignment = Qt::AlignCenter);
    void SetTitle(const QString& text, Qt::Alignment alignment = Qt::AlignCenter);
    void SetImage(const QPixmap& pixmap, int width, int height, Qt::Alignment alignment = Qt::AlignCenter);
    void SetContent(const QString& text, Qt::Alignment alignment = Qt::AlignCenter);
    void SetWidget(QWidget* widget, const QMargins& margins = QMargins());

    // The last button released, null after the close button.
    HXButton* ClickedButton() const { return m_clicked; }
    const QList<HXButton*>& Buttons() const { return m_buttons; }

    // The title area's top margin: 16 with an icon or a visible close button, else 32.
    void UpdateTitleMargin();
    // Removes every item of the layout: widgets hidden and deleted later, nested layouts deleted.
    static void ClearLayout(QLayout* layout);

    enum Area { IconArea, TitleArea, PictureArea, ContentArea, WidgetArea, ButtonArea, AreaCount };
    QWidget* AreaWidget(Area area) const { return m_areas[area]; }

signals:
    void buttonClicked(HXButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnReleased(HXButton* button);
    QHBoxLayout* AreaLayout(Area area) const;
    void FillPicture(Area area, const QPixmap& pixmap, int width, int height, Qt::Alignment alignment);

    QList<HXButton*> m_buttons;
    HXButton* m_clicked = nullptr;
    ClickCallback m_onClick;
    QWidget* m_areas[AreaCount] = {};
};

// Each line of the text as a div with the given line height in pixels.
QString ToLineHeightHtml(const QString& text, int lineHeightPx);
