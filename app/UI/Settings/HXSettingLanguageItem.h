#pragma once
// One row of the language list: the language's own name, a check mark and a separator. A click
// on the check mark leaves it checked and tells the row's language code.

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;

class HXSettingLanguageItem : public QWidget {
    Q_OBJECT
public:
    explicit HXSettingLanguageItem(QWidget* parent = nullptr);

    void setup(const QString& name, bool checked, bool separatorVisible, const QString& code);
    QString languageCode() const { return m_code; }
    void setChecked(bool checked);
    bool isChecked() const;
    QString name() const;

public slots:
    void on_checkBox_clicked();

signals:
    void sigChecked(QString code);

private:
    QLabel* m_title = nullptr;
    QFrame* m_line = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QString m_code = "en-US";
};
