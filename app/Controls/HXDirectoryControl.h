#pragma once
// A folder picker: the chosen folder, a browse button, and a warning when a file cannot be
// created in the folder. Starts at the user's download folder.

#include "Controls/HXWidgetBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class HXDirectoryControl : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXDirectoryControl(QWidget* parent = nullptr);

    QString Directory() const;
    // False while the last probe failed (the warning is shown).
    bool IsDirectoryWritable() const;
    // Probes the folder and shows it; emits nothing.
    void SetDirectory(const QString& path);
    void RetranslateUi() override;

    // Creates and removes "writabel" in the folder (a file of that name already there is left
    // alone); false when it cannot be opened.
    static bool ProbeWritable(const QString& path);

    QLabel* TitleLabel() const { return m_titleLabel; }
    QLineEdit* DirectoryEdit() const { return m_directoryEdit; }
    QPushButton* BrowseButton() const { return m_browseButton; }
    QLabel* WarningLabel() const { return m_warningLabel; }

public slots:
    void onBtnClicked();

signals:
    // The user chose a folder in the dialog (also when it is not writable).
    void directoryChanged(const QString& path);

private:
    void Probe(const QString& path);

    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_directoryEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLabel* m_warningLabel = nullptr;
    QString m_initialDirectory;
};
