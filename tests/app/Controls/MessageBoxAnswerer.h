#pragma once
// Answers the kit's message boxes from inside their nested event loops: a timer of the test
// finds a shown top-level widget named "BaseMessageBox", notes its text (as plain text) and
// presses the button the next answer names (an object name, or else a button text).

#include "Controls/HXButton.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kittest {

class MessageBoxAnswerer {
public:
    // Answers in order; with none left, boxes stay open. intervalMs: the polling interval.
    explicit MessageBoxAnswerer(QStringList answers, int intervalMs = 0) : m_answers(std::move(answers))
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    // The texts of the boxes answered so far.
    const QStringList& Texts() const { return m_texts; }
    // Runs before each answer, with the box still open (for example to check another thread).
    void SetBeforeAnswer(std::function<void()> action) { m_beforeAnswer = std::move(action); }

private:
    static QWidget* OpenBox()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == "BaseMessageBox")
                return widget;
        }
        return nullptr;
    }

    static QString TextOf(QWidget* box)
    {
        for (const char* name : {"LabelInfo", "Content0"}) {
            if (auto* label = box->findChild<QLabel*>(name)) {
                const QString text = label->text();
                return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
            }
        }
        return QString();
    }

    static HXButton* ButtonOf(QWidget* box, const QString& answer)
    {
        if (auto* named = box->findChild<HXButton*>(answer))
            return named;
        for (HXButton* button : box->findChildren<HXButton*>()) {
            if (button->text() == answer && button->isVisible())
                return button;
        }
        return nullptr;
    }

    void Poll()
    {
        QWidget* box = OpenBox();
        if (!box || m_answers.isEmpty() || m_busy)
            return;
        HXButton* button = ButtonOf(box, m_answers.first());
        if (!button)
            return;
        m_busy = true;
        m_texts << TextOf(box);
        m_answers.removeFirst();
        if (m_beforeAnswer)
            m_beforeAnswer();
        button->click();
        m_busy = false;
    }

    QStringList m_answers;
    QStringList m_texts;
    QTimer m_timer;
    std::function<void()> m_beforeAnswer;
    bool m_busy = false;
};

} // namespace kittest
