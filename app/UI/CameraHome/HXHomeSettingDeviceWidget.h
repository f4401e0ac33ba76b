#pragma once
// The popup list of the camera frame's three camera models (V31, V33, L70), one check mark each.
// Shown, it lists the models that are online and checks the current one; a choice checks its
// row, hides the popup and emits the row's signal.

#include <QWidget>

#include <memory>

class HXHomeSettingDeviceWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeSettingDeviceWidget(QWidget* parent = nullptr);
    ~HXHomeSettingDeviceWidget() override;

signals:
    void sigDevice1();
    void sigDevice2();
    void sigDevice3();

public slots:
    void onRetranslateUi();
    void on_pushButton_device1_clicked();
    void on_pushButton_device2_clicked();
    void on_pushButton_device3_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Form;
    void choose(int row);

    std::unique_ptr<Form> m_form;
};
