#pragma once
// The push button of the whole interface: a pointing-hand cursor, its own hover bubble beside
// the button, and a menu that opens at a chosen offset while the button stays down.

#include <QPoint>
#include <QPushButton>

#include <functional>

class HXToolTip;

class HXButton : public QPushButton {
    Q_OBJECT
public:
    explicit HXButton(QWidget* parent = nullptr);
    explicit HXButton(const QString& text, QWidget* parent = nullptr);

    virtual void SetMenuPos(const QPoint& offset);
    // Sets the shown text; subclasses with a label of their own show it there.
    virtual void SetText(const QString& text);
    virtual void RetranslateUi();

    void SetToolTip(const QString& text, int maximumWidth, bool wordWrap);
    void SetToolTipPixmap(const QPixmap& pixmap, int width, int height);
    // 0 left, 1 right, 2 above, 3 below (the default); used at the next hover.
    void SetToolTipDirection(int side);
    // False also hides the bubble at once.
    void SetToolTipEnabled(bool enabled);
    bool IsToolTipEnabled() const { return m_toolTipEnabled; }

    // The bubble, made on first use; a text or picture set before waits for it.
    HXToolTip* ToolTip() const;
    QString ToolTipText() const { return m_toolTipText; }
    QPoint MenuPos() const { return m_menuPos; }

public slots:
    // Opens the button's menu at the offset, keeping the button down while it is open.
    void showMenu();

signals:
    // The bubble was asked to show (on hover, with the bubble enabled).
    void toolTipShow();

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Init();
    void RunMenu();

    using Fill = std::function<void(HXToolTip*)>;
    // Fills the bubble now, or when it is made.
    void FillToolTip(Fill fill);

    mutable HXToolTip* m_toolTip = nullptr;
    // What SetToolTip or SetToolTipPixmap last set before the bubble was made.
    mutable Fill m_pendingFill;
    int m_toolTipSide = 3;
    QString m_toolTipText;
    QPoint m_menuPos;
    bool m_toolTipEnabled = true;
};
