#pragma once
// The 6150 headset's beginner guide: four illustrated pages (wearing, audio and call controls,
// mute, charging stand) turned with the arrows, closed with Skip or, on the last page, Confirm.
// Run modally; its texts are set once, when it is made.

#include "Controls/HXDialogBase.h"

class BaseGuideView;
class HXButton;
class RollStackWidget;

class BeginnerGuidview : public HXDialogBase {
    Q_OBJECT
public:
    explicit BeginnerGuidview(QWidget* parent = nullptr);

    RollStackWidget* Pages() const { return m_pages; }

public slots:
    void onLeftClicked();
    void onRightClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddPage(const QString& title, const QString& picture, const QString& detail);

    RollStackWidget* m_pages = nullptr;
    HXButton* m_skip = nullptr;
    HXButton* m_confirm = nullptr;
    HXButton* m_left = nullptr;
    HXButton* m_right = nullptr;
};
