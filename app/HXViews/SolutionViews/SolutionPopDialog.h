#pragma once
// The quick-switch pop-up under a workspace's title: one row per workspace with its picture and
// title. Choosing a row reports the workspace and closes the pop-up; so does a click outside.
// GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;
class SolutionController;

class SolutionPopupItemView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionPopupItemView(std::shared_ptr<SolutionController> controller, SolutionModle::SolutionCategory category,
                          QWidget* parent = nullptr);

    void RetranslateUi() override;
    SolutionModle::SolutionCategory Category() const { return m_category; }
    QLabel* TitleLabel() const { return m_titleLabel; }

signals:
    void clicked(SolutionModle::SolutionCategory category);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<SolutionController> m_controller;
    SolutionModle::SolutionCategory m_category;
    QLabel* m_titleLabel = nullptr;
};

class SolutionPopDialog : public QDialog {
    Q_OBJECT
public:
    SolutionPopDialog(std::shared_ptr<SolutionController> controller, QWidget* parent = nullptr);

    const QList<SolutionPopupItemView*>& Items() const { return m_items; }

signals:
    void clicked(SolutionModle::SolutionCategory category);
    void closeWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<SolutionPopupItemView*> m_items;
    std::shared_ptr<SolutionController> m_controller;
};
