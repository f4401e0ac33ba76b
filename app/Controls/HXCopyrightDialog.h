#pragma once
// The open-source notices: one row per package the program uses, read from the notice resource
// (one package a line, four tab-separated fields), and the program's own copyright line.

#include <QDialog>

#include <memory>

class QListWidget;

class HXCopyrightDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kNoticePath = ":/Resource/OpenSource.txt";

    // Reads the notices from the resource; a missing one leaves the list empty.
    explicit HXCopyrightDialog(QWidget* parent = nullptr, const QString& noticePath = QString::fromLatin1(kNoticePath));
    ~HXCopyrightDialog() override;

    QListWidget* list() const;

public slots:
    void onRetranslateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ReadNotices(const QString& path);

    struct Form;
    std::unique_ptr<Form> m_form;
};
