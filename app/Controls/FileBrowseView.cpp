/*
 * Lets the user choose a folder and ends with acceptance only after a file could be created in it.
 * The path field carries the state: the constructor fills it from the configuration, OnBrowse
 * overwrites it, OnApply tests it and Directory hands it out. The choice is not written back to
 * the configuration here, so a caller has to take it from Directory once exec has accepted.
 */
#include "Controls/FileBrowseView.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/StyleSheetFiles.h"

#include "ui_FileBrowseView.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QUuid>

FileBrowseView::FileBrowseView(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::FileBrowseView>())
{
    m_ui->setupUi(this);
    // A window of its own: it takes the whole sheet set.
    setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    // The window itself is translucent, so this widget has to paint its own style sheet
    // background.
    m_ui->BackgroundWidget->setAttribute(Qt::WA_StyledBackground);
    m_ui->btnClose->setObjectName("CloseButton");
    m_ui->lineEdit_Path->setText(AppConfig::GetRecordingPath());
    connect(m_ui->btnClose, &QPushButton::released, this, &QDialog::reject);
    connect(m_ui->btnBrowse, &QPushButton::released, this, &FileBrowseView::OnBrowse);
    connect(m_ui->btnApply, &QPushButton::released, this, &FileBrowseView::OnApply);
}

FileBrowseView::~FileBrowseView() = default;

QString FileBrowseView::Directory() const
{
    return m_ui->lineEdit_Path->text();
}

QLineEdit* FileBrowseView::PathEdit() const
{
    return m_ui->lineEdit_Path;
}

QPushButton* FileBrowseView::BrowseButton() const
{
    return m_ui->btnBrowse;
}

QPushButton* FileBrowseView::ApplyButton() const
{
    return m_ui->btnApply;
}

QPushButton* FileBrowseView::CloseButton() const
{
    return m_ui->btnClose;
}

void FileBrowseView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void FileBrowseView::OnBrowse()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled picker gives an empty string; the field then keeps its path.
    if (!folder.isEmpty())
        m_ui->lineEdit_Path->setText(folder);
}

bool FileBrowseView::ProbeWritable(const QString& folder)
{
    // Opening for writing truncates an existing file; the fresh UUID keeps the probe from hitting
    // one.
    QFile probe(folder + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    const bool writable = probe.open(QIODevice::WriteOnly) && probe.isWritable();
    probe.close();
    // Also runs after a failed open, where nothing is left to remove and the result is ignored.
    probe.remove();
    return writable;
}

void FileBrowseView::OnApply()
{
    const QString folder = m_ui->lineEdit_Path->text();
    // Caught before the probe, which would otherwise build "/" plus the UUID and test the root
    // folder.
    if (folder.isEmpty()) {
        ShowMessageBox(this, tr("Sorry, the storage address is not available, please try another."), tr("Warning"));
        return;
    }
    if (ProbeWritable(folder)) {
        accept();
        return;
    }
    // The dialog stays open after the message, so another folder can be tried.
    ShowMessageBox(this,
                   tr("Sorry, Helmix do not have the access to the storage address, please give the access to "
                      "Helmix or try another."),
                   tr("Warning"));
}
