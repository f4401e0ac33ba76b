#pragma once
// The hoverable frame around one colour-temperature bar of the light page: a grey border while
// the pointer is over it, its base style otherwise; a release over it is mouseClicked.

#include <QFrame>
#include <QString>

class LightTmpBtnFrame : public QFrame {
    Q_OBJECT
public:
    explicit LightTmpBtnFrame(QWidget* parent = nullptr);

    void setBaseStyleSheet(const QString& styleSheet);
    QString baseStyleSheet() const { return m_baseStyleSheet; }

signals:
    void mouseClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_baseStyleSheet;
};
