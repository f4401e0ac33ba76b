#pragma once
// The title bar of a workspace's detail page: a back button and, centred, the workspace's title
// with an arrow that opens the quick switch to the other workspaces. GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <memory>

class HXButton;
class SolutionController;
class SolutionPopDialog;

class SolutionWorkSpaceTitleView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionWorkSpaceTitleView(std::shared_ptr<SolutionController> controller, QWidget* parent = nullptr);
    ~SolutionWorkSpaceTitleView() override;

    void RetranslateUi() override;

    HXButton* TitleButton() const { return m_titleButton; }
    HXButton* BackButton() const { return m_backButton; }
    SolutionPopDialog* Popup() const { return m_popup; }

signals:
    void clickback();
    void solutionSelected(SolutionModle::SolutionCategory category);

private:
    void InitUi();
    void InitConnections();
    void ShowPopup();

    std::shared_ptr<SolutionController> m_controller;
    HXButton* m_titleButton = nullptr;
    HXButton* m_backButton = nullptr;
    SolutionPopDialog* m_popup = nullptr;
};
