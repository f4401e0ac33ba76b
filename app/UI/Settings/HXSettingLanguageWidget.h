#pragma once
// The window in which the user picks the interface language: six rows, exactly one checked.
// Choosing a row checks it and tells its code; the list stores nothing and stays open.

#include <QList>
#include <QString>
#include <QWidget>

class HXSettingLanguageItem;
class QLabel;
class QScrollArea;

class HXSettingLanguageWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXSettingLanguageWidget(QWidget* parent = nullptr);

    void addItem(const QString& name, const QString& code);
    // Checks exactly that row; an index past the rows changes nothing.
    void setCurrentIndex(int index);
    QList<HXSettingLanguageItem*> items() const { return m_items; }

public slots:
    void onRetranslateUi();

signals:
    void sigChangeLanguage(QString code);

private:
    QLabel* m_title = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_center = nullptr;
    QList<HXSettingLanguageItem*> m_items;
};
