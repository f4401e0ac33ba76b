/*
 * Keeps a chosen folder in a read-only line edit, which is also where Directory() reads it, beside
 * a browse button and above a warning label. A folder arrives through SetDirectory or through the
 * browse dialog; both probe it by opening a file there and then show it, but the dialog's path
 * also emits directoryChanged. The warning label's hidden state is the stored result of the last
 * probe.
 */
#include "Controls/HXDirectoryControl.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

HXDirectoryControl::HXDirectoryControl(QWidget* parent) : HXWidgetBase(parent)
{
    m_initialDirectory = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("Content1Grey");
    m_directoryEdit = new QLineEdit(this);
    m_directoryEdit->setObjectName("DirectoryEdit");
    m_directoryEdit->setReadOnly(true);
    m_directoryEdit->setFixedHeight(40);
    m_directoryEdit->setText(m_initialDirectory);
    m_browseButton = new QPushButton("...", this);
    m_browseButton->setObjectName("DirectoryBtn");
    m_browseButton->setFixedSize(40, 40);
    m_browseButton->setCursor(Qt::PointingHandCursor);
    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName("WarningContent");
    m_warningLabel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_titleLabel);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_directoryEdit);
    row->addWidget(m_browseButton);
    layout->addLayout(row);
    layout->addWidget(m_warningLabel);

    RetranslateUi();
    connect(m_browseButton, &QPushButton::clicked, this, &HXDirectoryControl::onBtnClicked);
}

void HXDirectoryControl::RetranslateUi()
{
    m_titleLabel->setText(tr("Directory"));
    m_warningLabel->setText(tr("Permission denied, please select other folde"));
}

QString HXDirectoryControl::Directory() const
{
    return m_directoryEdit->text();
}

bool HXDirectoryControl::IsDirectoryWritable() const
{
    // isHidden() reports only the label's own hide or show, so the answer holds even while the
    // whole control is off screen.
    return m_warningLabel->isHidden();
}

void HXDirectoryControl::SetDirectory(const QString& path)
{
    Probe(path);
    m_directoryEdit->setText(path);
}

bool HXDirectoryControl::ProbeWritable(const QString& path)
{
    QFile probe(path + "/writabel");
    // Asked before open(), because ReadWrite creates a missing file and the answer would then be
    // true every time.
    const bool existed = probe.exists();
    if (!probe.open(QIODevice::ReadWrite))
        return false;
    probe.close();
    if (!existed)
        probe.remove();
    return true;
}

void HXDirectoryControl::Probe(const QString& path)
{
    // A warning from an earlier folder must go first, since a successful probe shows nothing.
    m_warningLabel->hide();
    if (!ProbeWritable(path))
        m_warningLabel->show();
}

void HXDirectoryControl::onBtnClicked()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QString(), m_directoryEdit->text(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string; folder, warning and listeners are then left as
    // they were.
    if (folder.isEmpty())
        return;
    Probe(folder);
    m_directoryEdit->setText(folder);
    emit directoryChanged(folder);
}
