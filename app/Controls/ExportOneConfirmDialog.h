#pragma once
// "File Export": exports one recording of a transmitter. It proposes a file name (prefix, "_",
// the recording's name without ".WAV"), lets the user export the whole recording or the stretch
// between two markers, and asks for the folder and the delete option. It exports nothing itself:
// Export hides it and emits exportFile, unless the name holds a character that file names
// cannot, or the folder picker found the folder unwritable.

#include "Controls/ExportDialogParts.h"
#include "Controls/HXDialogBase.h"

#include <QMap>

#include <climits>
#include <vector>

class HXIconComboBox;
class QLineEdit;

class ExportOneConfirmDialog : public HXDialogBase {
    Q_OBJECT
public:
    explicit ExportOneConfirmDialog(QWidget* parent = nullptr);

    // recordingName as listed (the page's key); the field gets prefix + "_" + the name without
    // every ".WAV".
    void SetFileName(const QString& recordingName, const QString& prefix);
    // Marker positions and the data length in the same unit; the duration in milliseconds.
    // The range becomes the whole recording.
    void SetMarkers(const std::vector<int>& markers, int dataLength, int durationMs);
    void SetDirectory(const QString& folder);
    QString Directory() const;
    void RetranslateUi() override;

    int RangeStart() const { return m_start; }
    int RangeEnd() const { return m_end; }
    // The characters a file name cannot hold.
    static bool HasForbiddenCharacter(const QString& name);

    const ExportDialogParts& Parts() const { return m_parts; }
    QLineEdit* FileNameField() const { return m_fileName; }
    QLabel* WarningLabel() const { return m_warning; }
    HXIconComboBox* ScopeBox() const { return m_scopeBox; }
    HXIconComboBox* StartBox() const { return m_startBox; }
    HXIconComboBox* EndBox() const { return m_endBox; }

signals:
    // Recording name, folder, file name without extension, ".WAV", range, delete option.
    void exportFile(const QString& recordingName, const QString& folder, const QString& fileName,
                    const QString& extension, int start = 0, int end = 0, bool deleteAfterExport = false);
    void directoryChanged(const QString& folder);
    // On every hide, whatever hid the dialog.
    void dialogClosed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildLayout();
    void OnExport();
    void OnScopeChosen(int index);
    void OnStartChosen(int index);
    void OnEndChosen(int index);
    // Fills both marker boxes with the markers each may take, and selects the range's ends.
    void RefreshMarkers();
    // Both boxes with only "Start" and "End".
    void ResetMarkerBoxes();
    QString MarkerLabel(int position) const;

    ExportDialogParts m_parts;
    QLabel* m_fileNameCaption = nullptr;
    QWidget* m_fileNameBox = nullptr;
    QLineEdit* m_fileName = nullptr;
    QLabel* m_extension = nullptr;
    QLabel* m_warning = nullptr;
    QLabel* m_scopeCaption = nullptr;
    HXIconComboBox* m_scopeBox = nullptr;
    HXIconComboBox* m_startBox = nullptr;
    HXIconComboBox* m_endBox = nullptr;
    QString m_wholeText;
    QString m_markerText;
    QString m_startText;
    QString m_endText;
    QString m_recordingName;
    std::vector<int> m_markers;
    int m_dataLength = 0;
    int m_durationMs = 0;
    int m_start = 0;
    int m_end = INT_MAX;
    QMap<QString, int> m_markerLabels;
};
