#pragma once
// A 160 x 160 tile of one FAQ category on the help page: its icon and name; a click reports the
// product code and the category.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui {
class FeedbackFAQItem;
}

class FeedbackFAQItem : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackFAQItem(QWidget* parent = nullptr);
    ~FeedbackFAQItem() override;

    void setData(QString text, QPixmap icon, QString key);
    void setIcon(QPixmap icon);
    QString getID() const { return m_key; }
    QString getText() const { return m_text; }

signals:
    // product code, category
    void sigClicked(QString key, QString text);

private slots:
    void on_pushButton_clicked();

private:
    Ui::FeedbackFAQItem* m_ui;
    QString m_key;
    QString m_text;
};
