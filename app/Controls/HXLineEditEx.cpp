/*
 * Filters what enters a line edit in two stages. keyPressEvent drops refused keys before QLineEdit
 * handles them, and a validator then hands each changed text to ApplyRules, which compares it with
 * the last accepted text and trims just the inserted part. The validator never rejects: it
 * corrects the text in place and reports it acceptable. The textChanged handler then refreshes the
 * geometry and the style.
 */
#include "Controls/HXLineEditEx.h"

#include <QKeyEvent>
#include <QStyle>
#include <QValidator>

namespace {

bool IsAsciiLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Runs every change of the text through the edit's rules (the keys alone do not see pastes,
// drops, middle-click insertions or input-method text).
class RulesValidator : public QValidator {
public:
    explicit RulesValidator(HXLineEditEx* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override
    {
        // ApplyRules moves this copy only when it drops something, so an untouched text keeps the
        // cursor that QLineEdit passed in.
        int cursor = pos;
        const QString kept = m_edit->ApplyRules(m_accepted, input, &cursor);
        if (kept != input) {
            input = kept;
            pos = cursor;
        }
        // Becomes the "before" of the next comparison, so it must hold the corrected text and not
        // the raw input.
        m_accepted = input;
        return Acceptable;
    }

private:
    HXLineEditEx* m_edit;
    mutable QString m_accepted;
};

} // namespace

HXLineEditEx::HXLineEditEx(QWidget* parent, bool autoWidth) : QLineEdit(parent), m_autoWidth(autoWidth)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // setValidator does not take ownership; the edit frees the validator as its parent.
    setValidator(new RulesValidator(this));
    connect(
        this, &QLineEdit::textChanged, this,
        [this](const QString&) {
            if (m_autoWidth)
                updateGeometry();
            // Rules that depend on the text apply again.
            style()->polish(this);
        },
        Qt::DirectConnection);
}

void HXLineEditEx::SetAlphanumericOnly(bool alphanumericOnly)
{
    // Text already in the edit is not checked again; the flag acts on later insertions.
    m_alphanumericOnly = alphanumericOnly;
}

void HXLineEditEx::SetMaxCharCount(int count)
{
    m_maxCharCount = count;
}

int HXLineEditEx::NonSpaceCount(const QString& text) const
{
    int count = 0;
    for (QChar c : text)
        if (!c.isSpace())
            ++count;
    return count;
}

// With a limit of 5, "abcd" becoming "abXYcd" gives head "ab", tail "cd" and inserted "XY". Four
// places are used, so X is kept and Y dropped; the result is "abXcd" with the cursor at 3.
QString HXLineEditEx::ApplyRules(const QString& before, const QString& after, int* cursor) const
{
    // The changed part: what lies between the common beginning and the common end.
    int prefix = 0;
    const int shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    int suffix = 0;
    // Stopping at shorter - prefix keeps the two ends from overlapping: for "aa" becoming "aaa"
    // the prefix takes 2 and the suffix 0, leaving one inserted "a".
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);

    int used = NonSpaceCount(head) + NonSpaceCount(tail);
    QString kept;
    for (QChar c : inserted) {
        // At the limit the rest of the insertion goes, spaces included.
        if (used >= m_maxCharCount)
            break;
        if (m_alphanumericOnly && !IsAsciiLetterOrDigit(c))
            continue;
        kept += c;
        if (!c.isSpace())
            ++used;
    }
    if (kept == inserted)
        return after;
    if (cursor)
        *cursor = prefix + kept.size();
    return head + kept + tail;
}

void HXLineEditEx::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && parentWidget()) {
        parentWidget()->setFocus(Qt::OtherFocusReason);
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Handled ahead of the limit, so a full edit can still be shortened.
    if (key == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (m_alphanumericOnly) {
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        if (!digit && !letter)
            return;
    }
    const QString compact = text().trimmed().simplified().remove(' ');
    if (compact.size() >= m_maxCharCount)
        return;
    QLineEdit::keyPressEvent(event);
}

void HXLineEditEx::resizeEvent(QResizeEvent* event)
{
    // The beginning of the text stays in view.
    if (!hasFocus())
        home(false);
    QLineEdit::resizeEvent(event);
}

QSize HXLineEditEx::sizeHint() const
{
    if (!m_autoWidth)
        return QLineEdit::sizeHint();
    return QSize(fontMetrics().horizontalAdvance(text()) + 10, height());
}
