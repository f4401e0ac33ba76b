#pragma once
// The side panel's small menu popup: "Help" and "Settings". A choice hides the popup first and
// then emits its signal; a press outside closes it.

#include <QWidget>

#include <memory>

class HXHomeSettingBottomWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeSettingBottomWidget(QWidget* parent = nullptr);
    ~HXHomeSettingBottomWidget() override;

signals:
    void sigHelp();
    void sigSettings();

public slots:
    void onRetranslateUi();
    void on_pushButton_help_clicked();
    void on_pushButton_setting_clicked();

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};
