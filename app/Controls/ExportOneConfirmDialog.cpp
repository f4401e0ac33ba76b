/*
 * Collects what is needed to export one recording: a file name, a range and a folder. The range
 * lives in m_start and m_end, as positions in the data, not times; the two marker boxes are just a
 * view of it. Choosing a scope or a marker changes the range, and RefreshMarkers then rebuilds
 * both boxes from it. The owner supplies the recording through SetFileName and SetMarkers, and
 * OnExport sends the result back as a signal.
 */
#include "Controls/ExportOneConfirmDialog.h"

#include "Controls/HXDirectoryControl.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/RecordingStateBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used for both the check and the warning text, so the two cannot disagree.
const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

HXIconComboBox* ExportCombo(QWidget* parent)
{
    auto* box = new HXIconComboBox(parent);
    box->setObjectName("ExportOneCombo");
    return box;
}

} // namespace

ExportOneConfirmDialog::ExportOneConfirmDialog(QWidget* parent) : HXDialogBase(parent, false), m_parts(this)
{
    m_fileNameCaption = new QLabel(this);
    m_fileNameCaption->setObjectName("Content1Grey");
    m_fileNameBox = new QWidget(this);
    m_fileNameBox->setObjectName("FileNameBkg");
    m_fileNameBox->setAttribute(Qt::WA_StyledBackground);
    m_fileNameBox->setFixedHeight(40);
    m_fileName = new QLineEdit(m_fileNameBox);
    m_fileName->setObjectName("FileName");
    m_extension = new QLabel(".WAV", m_fileNameBox);
    m_extension->setObjectName("FileNameAfterFix");
    m_extension->setFixedHeight(40);
    m_warning = new QLabel(this);
    m_warning->setObjectName("WarningContent");
    m_warning->hide();
    m_scopeCaption = new QLabel(this);
    m_scopeCaption->setObjectName("Content1Grey");
    m_scopeBox = ExportCombo(this);
    m_scopeBox->setFixedHeight(40);
    m_startBox = ExportCombo(this);
    m_startBox->setFixedSize(264, 40);
    m_startBox->hide();
    m_endBox = ExportCombo(this);
    m_endBox->setFixedSize(264, 40);
    m_endBox->hide();
    // Needs all the widgets above, because it places them without creating any.
    BuildLayout();

    // Runs on typing and also when SetFileName changes the text, so a supplied name is checked as
    // well.
    connect(m_fileName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_warning->setVisible(HasForbiddenCharacter(text)); });
    connect(m_scopeBox, &HXIconComboBox::currentItemChanged, this, &ExportOneConfirmDialog::OnScopeChosen);
    connect(m_startBox, &HXIconComboBox::currentItemChanged, this, &ExportOneConfirmDialog::OnStartChosen);
    connect(m_endBox, &HXIconComboBox::currentItemChanged, this, &ExportOneConfirmDialog::OnEndChosen);
    connect(m_parts.directory, &HXDirectoryControl::directoryChanged, this, &ExportOneConfirmDialog::directoryChanged);
    connect(m_parts.cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_parts.exportButton, &QPushButton::clicked, this, &ExportOneConfirmDialog::OnExport);
    RetranslateUi();
}

void ExportOneConfirmDialog::BuildLayout()
{
    auto* nameLayout = new QHBoxLayout(m_fileNameBox);
    nameLayout->setContentsMargins(0, 0, 16, 0);
    nameLayout->setSpacing(0);
    nameLayout->addWidget(m_fileName);
    nameLayout->addWidget(m_extension);

    auto* markerRow = new QHBoxLayout;
    markerRow->setContentsMargins(0, 0, 0, 0);
    markerRow->setSpacing(0);
    markerRow->addWidget(m_startBox);
    markerRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    markerRow->addWidget(m_endBox);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(0);
    layout->addLayout(m_parts.TitleRow());
    layout->addSpacing(32);
    layout->addWidget(m_fileNameCaption);
    layout->addSpacing(12);
    layout->addWidget(m_fileNameBox);
    // Hidden widgets take no room in a layout, so the warning and the marker boxes add their
    // height only while shown.
    layout->addWidget(m_warning);
    layout->addSpacing(16);
    layout->addWidget(m_scopeCaption);
    layout->addSpacing(4);
    layout->addWidget(m_scopeBox);
    layout->addSpacing(8);
    layout->addLayout(markerRow);
    layout->addSpacing(8);
    layout->addWidget(m_parts.directory);
    layout->addSpacing(16);
    layout->addWidget(m_parts.deleteOption);
    layout->addSpacing(40);
    layout->addLayout(m_parts.ButtonRow());
}

void ExportOneConfirmDialog::RetranslateUi()
{
    m_parts.title->setText(tr("File Export"));
    m_parts.deleteOption->setText(
        tr("Delete this file in the Tx-end after export Audio file can not recover after delete"));
    m_parts.cancelButton->setText(tr("Cancel"));
    m_parts.exportButton->setText(tr("Export"));
    m_fileNameCaption->setText(tr("File Name"));

    // The scope entries in the new language; the scope and range the user chose stay.
    const int scope = std::max(m_scopeBox->currentIndex(), 0);
    // Kept as members because ResetMarkerBoxes adds the start and end texts again at every
    // rebuild.
    m_wholeText = tr("StartToEnd");
    m_markerText = tr("MarkerToMarker");
    m_startText = tr("Start");
    m_endText = tr("End");
    m_scopeBox->clear();
    m_scopeBox->addItem(m_wholeText, QString());
    m_scopeBox->addItem(m_markerText, QString());
    m_scopeBox->setCurrentIndex(scope);
    // Marker labels have to be rebuilt along with the fixed entries; m_start and m_end are not
    // touched, so the range survives a change of language.
    if (scope == 1) {
        RefreshMarkers();
    } else {
        ResetMarkerBoxes();
        m_startBox->hide();
        m_endBox->hide();
    }
    m_scopeCaption->setText(tr("Export Scope"));
    QStringList characters;
    for (QChar c : kForbidden)
        characters << QString(c);
    m_warning->setText(tr("File names cannot contain any of the following characters") + ": " + characters.join(' '));
}

bool ExportOneConfirmDialog::HasForbiddenCharacter(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return kForbidden.contains(c); });
}

void ExportOneConfirmDialog::SetFileName(const QString& recordingName, const QString& prefix)
{
    // The name is kept unchanged for exportFile, where it identifies the recording whatever the
    // user types.
    m_recordingName = recordingName;
    QString name = recordingName;
    // Removes the upper-case extension, which has its own label beside the field. "REC01.WAV" with
    // the prefix "TX1" becomes "TX1_REC01"; a lower-case ".wav" would stay.
    name.remove(QStringLiteral(".WAV"), Qt::CaseSensitive);
    m_fileName->setText(prefix + "_" + name);
}

void ExportOneConfirmDialog::SetMarkers(const std::vector<int>& markers, int dataLength, int durationMs)
{
    m_markers = markers;
    m_dataLength = dataLength;
    m_durationMs = durationMs;
    // The range goes back to the whole recording before the refresh, because RefreshMarkers
    // filters the markers by it.
    m_start = 0;
    m_end = dataLength;
    if (m_scopeBox->currentIndex() == 1)
        RefreshMarkers();
    else
        ResetMarkerBoxes();
    m_startBox->setCurrentIndex(0);
    m_endBox->setCurrentIndex(0);
}

void ExportOneConfirmDialog::SetDirectory(const QString& folder)
{
    m_parts.directory->SetDirectory(folder);
}

QString ExportOneConfirmDialog::Directory() const
{
    return m_parts.directory->Directory();
}

void ExportOneConfirmDialog::ResetMarkerBoxes()
{
    // Entry 0 of each box is the fixed start or end; OnStartChosen and OnEndChosen rely on that
    // index.
    m_startBox->clear();
    m_endBox->clear();
    m_startBox->addItem(m_startText, QString());
    m_endBox->addItem(m_endText, QString());
}

QString ExportOneConfirmDialog::MarkerLabel(int position) const
{
    // Without data the markers have no time; they read as the beginning.
    int timeMs = 0;
    if (m_dataLength != 0)
        timeMs = int(float(position) / float(m_dataLength) * float(m_durationMs));
    return RecordingStateBox::FormatDuration(timeMs);
}

void ExportOneConfirmDialog::RefreshMarkers()
{
    // Sorts the dialog's own copy, so the entries appear in order of time.
    std::sort(m_markers.begin(), m_markers.end());
    ResetMarkerBoxes();
    m_markerLabels.clear();
    for (int marker : m_markers) {
        const QString label = MarkerLabel(marker);
        m_markerLabels.insert(label, marker);
        // Each box offers only markers on its side of the other end, so a picked marker keeps the
        // start before the end. With markers 100, 400 and 700, start 400 and end 1000, the start
        // box lists 100, 400 and 700, and the end box lists 700.
        if (marker < m_end)
            m_startBox->addItem(label, marker);
        if (m_start < marker)
            m_endBox->addItem(label, marker);
    }
    // Finds the label for a position, because the rebuilt boxes are set by text. A position that
    // is no marker gives an empty string.
    const auto labelOf = [this](int position) {
        for (auto it = m_markerLabels.constBegin(); it != m_markerLabels.constEnd(); ++it) {
            if (it.value() == position)
                return it.key();
        }
        return QString();
    };
    m_startBox->setCurrentText(labelOf(m_start));
    m_endBox->setCurrentText(labelOf(m_end));
    m_startBox->show();
    m_endBox->show();
}

void ExportOneConfirmDialog::OnScopeChosen(int index)
{
    if (index == 0) {
        ResetMarkerBoxes();
        m_startBox->setCurrentIndex(0);
        m_endBox->setCurrentIndex(0);
        m_startBox->hide();
        m_endBox->hide();
        // Returning to the whole recording drops the chosen markers; choosing the marker scope
        // again starts from the full range.
        m_start = 0;
        m_end = m_dataLength;
    } else if (index == 1) {
        RefreshMarkers();
    }
}

void ExportOneConfirmDialog::OnStartChosen(int index)
{
    // The fixed entry carries no position, so index 0 is translated by hand. The data must be read
    // before RefreshMarkers, which clears the box.
    m_start = index == 0 ? 0 : m_startBox->itemData(index, Qt::UserRole).toInt();
    RefreshMarkers();
}

void ExportOneConfirmDialog::OnEndChosen(int index)
{
    // Here the fixed entry stands for the end of the data. The refresh then removes start markers
    // at or after the new end.
    m_end = index == 0 ? m_dataLength : m_endBox->itemData(index, Qt::UserRole).toInt();
    RefreshMarkers();
}

void ExportOneConfirmDialog::OnExport()
{
    // isHidden tells whether the warning itself was hidden, regardless of its parents. A name such
    // as "a:b" shows the warning and stops the export here, with the dialog still open.
    if (!m_warning->isHidden())
        return;
    if (!m_parts.directory->IsDirectoryWritable())
        return;
    // As hideEvent runs inside hide, dialogClosed reaches its receivers before exportFile does.
    // The name goes out as typed, with the extension as a separate argument.
    hide();
    emit exportFile(m_recordingName, Directory(), m_fileName->text(), ".WAV", m_start, m_end,
                    m_parts.deleteOption->isChecked());
}

void ExportOneConfirmDialog::hideEvent(QHideEvent* event)
{
    HXDialogBase::hideEvent(event);
    emit dialogClosed();
}
