#pragma once
// The settings page's dialog for the recording folder ("Media File Location"): shows the
// current folder, lets the user browse for another, and accepts a folder only after creating
// and removing a file in it. exec() gives 1 after a successful Apply and 0 after the close button.

#include <QDialog>

#include <memory>

namespace Ui {
class FileBrowseView;
}

class QLineEdit;
class QPushButton;

class FileBrowseView : public QDialog {
    Q_OBJECT
public:
    explicit FileBrowseView(QWidget* parent = nullptr);
    ~FileBrowseView() override;

    QString Directory() const;
    // Creates a file with a new upper-case UUID name in the folder and removes it again; false
    // when it cannot be created (also for a missing folder or a file in its place).
    static bool ProbeWritable(const QString& folder);

    QLineEdit* PathEdit() const;
    QPushButton* BrowseButton() const;
    QPushButton* ApplyButton() const;
    QPushButton* CloseButton() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnBrowse();
    void OnApply();

    std::unique_ptr<Ui::FileBrowseView> m_ui;
};
