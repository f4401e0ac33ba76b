#pragma once
// The header of a side-panel section: a title, an optional help button, a description line and
// a drop-down arrow. An empty description shows the title alone. A press anywhere but on the
// help button is sigClicked.

#include <QWidget>

#include <memory>

class HXHomeSettingButton : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeSettingButton(QWidget* parent = nullptr);
    ~HXHomeSettingButton() override;

    void setContent(const QString& title, const QString& description, bool helpVisible);
    void setDescription(const QString& description);
    // The arrow points up (the section below is hidden) or down.
    void setArrowUp(bool up);

signals:
    void sigClicked();
    void sigHelp();

public slots:
    void on_pushButton_help_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};
