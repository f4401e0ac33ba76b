#pragma once
// A pop-up menu with a grey header label above its items ("Select Microphone").

#include <QMenu>

class QLabel;

class HXTitleMenu : public QMenu {
    Q_OBJECT
public:
    explicit HXTitleMenu(QWidget* parent = nullptr);

    // The header text (also the menu's title); the items start below it.
    void SetTitle(const QString& text);
    QLabel* TitleLabel() const { return m_titleLabel; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_titleLabel = nullptr;
};
