#pragma once
// An on/off switch drawn from two pictures. A press flips it and emits the new state; setting
// the state from code emits nothing.

#include <QString>
#include <QWidget>

class ImageSwitch : public QWidget {
    Q_OBJECT
public:
    // The switch starts off whatever reserved holds.
    ImageSwitch(const QString& onImage, const QString& offImage, QWidget* parent = nullptr,
                int reserved = 0);

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked);
    QString CurrentImage() const { return m_current; }

signals:
    void clicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_checked = false;
    QString m_onImage;
    QString m_offImage;
    QString m_current;
};
