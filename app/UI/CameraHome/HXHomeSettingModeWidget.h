#pragma once
// The scene-mode popup: Custom, Personal, Live streamer and Conference room, one check mark
// each. A choice checks its row, hides the popup and emits the mode's signal (again when it was
// already selected); setMode checks a row silently.

#include <QWidget>

#include <memory>

class HXHomeSettingModeWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeSettingModeWidget(QWidget* parent = nullptr);
    ~HXHomeSettingModeWidget() override;

    // 0 custom, 1 personal, 2 live streamer, 3 conference room; other values are only stored.
    void setMode(int mode);
    int currentMode() const { return m_currentMode; }
    // The label text of the selected mode (the custom one for any other value).
    QString currentModeName() const;

signals:
    void sigCustom();
    void sigPersonal();
    void sigLive();
    void sigConference();

public slots:
    void onRetranslateUi();
    void on_pushButton_custom_clicked();
    void on_pushButton_personal_clicked();
    void on_pushButton_live_clicked();
    void on_pushButton_conference_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Form;
    void check(int mode);

    std::unique_ptr<Form> m_form;
    int m_currentMode = 0;
};
