#pragma once
// The end of a check that installs nothing: "you're up to date" or what went wrong.

#include <QDialog>

namespace AppUpdate {

class NoticeDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { UpToDate, Error };

    NoticeDialog(Kind kind, const QString& heading, const QString& message, QWidget* parent = nullptr);
    Kind NoticeKind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace AppUpdate
