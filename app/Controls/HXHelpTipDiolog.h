#pragma once
// A small picture book: one page at a time, each a title, a picture (made at three times its
// display size) and a short explanation, with round arrow buttons on either side of the picture.
// The owner passes translated texts and sets them again (SetPage) when the language changes.

#include "Controls/HXTitleDialogBase.h"

#include <QMap>

class QLabel;
class QPushButton;
class QWidget;

class HXHelpTipDiolog : public HXTitleDialogBase {
    Q_OBJECT
public:
    // The three texts form the first page.
    HXHelpTipDiolog(const QString& title, const QString& picturePath, const QString& detail,
                    QWidget* parent = nullptr);

    // Appends a page when all three texts are non-empty; the view is not refreshed, but the
    // right arrow appears when the new page follows the current one.
    void AddPage(const QString& title, const QString& picturePath, const QString& detail);
    // Replaces the texts of an existing page, then shows the current page again.
    void SetPage(int index, const QString& title, const QString& picturePath, const QString& detail);

    int CurrentPage() const { return m_current; }
    int PageCount() const { return m_count; }

private:
    void Refresh();
    void NextPage();
    void PreviousPage();

    int m_current = 0;
    int m_count = 0;
    QMap<int, QString> m_titles;
    QMap<int, QString> m_pictures;
    QMap<int, QString> m_details;
    QWidget* m_content = nullptr;
    QWidget* m_switchRow = nullptr;
    QPushButton* m_left = nullptr;
    QPushButton* m_right = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_detail = nullptr;
};
