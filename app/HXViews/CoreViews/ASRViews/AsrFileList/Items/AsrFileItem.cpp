/*
 * Draws one recording row and passes transcribe requests, renames, deletions and clicks on as a
 * bus event or signals, while transcription progress comes in through the public slots.
 * SetAudioInfo fills the labels from m_info, the record that the other handlers read. The action
 * stack on the right shows one of three pages, and IdlePage picks between button and mark by
 * looking for the transcript on disk. A run goes through OnTranscribeStart, OnTranscribeProgress
 * and OnTranscribeFinished, after which the pill stays until a click or ClearTranscribeStatus
 * removes it.
 */
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"

#include "BackService/AsrBackService/AsrTranscribeEvent.h"
#include "Common/Dispatcher.h"
#include "ConfigManager/DataPath.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXIconStyle.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/IconLabel.h"
#include "Controls/IconPixmap.h"
#include "Controls/RecordingStateBox.h"
#include "Controls/ShowInExplorer.h"

#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainterPath>
#include <QProgressBar>
#include <QRegion>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Windows refuses these characters in file names, and a recording's name is also the base name of
// its .wav file.
const char* kForbiddenNameCharacters = "/\\:*?\"<>|";

} // namespace

QString AsrResultFilePath(const QString& id)
{
    return DataPath::GetConfigsPath() + QStringLiteral("/AsrResult/") + id + QStringLiteral(".json");
}

bool HasAsrResult(const QString& id)
{
    // Without the check for an empty id the path would end in "/.json", which belongs to no
    // recording.
    return !id.isEmpty() && QFileInfo(AsrResultFilePath(id)).isFile();
}

AsrFileItem::AsrFileItem(bool bShowTranscribeButton, QWidget* parent)
    : HXButton(parent)
{
    AsrModels::RegisterAsrMetaTypes();
    setObjectName("AsrFileItem");
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    m_dispatcher = new Dispatcher(this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 0, 7, 0);
    outer->setSpacing(10);

    m_image = new QLabel(this);
    m_image->setObjectName("LabelAudioImage");
    m_image->setFixedSize(45, 56);
    outer->addWidget(m_image);

    auto* textColumn = new QWidget(this);
    textColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(textColumn);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(0);
    column->addStretch();
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(2);
    m_nameEdit = new HXLineEditEx(textColumn, true);
    m_nameEdit->setObjectName("AsrFileNameEdit");
    m_nameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameEdit->setMaxLength(50);
    m_nameEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_nameEdit->setFocusPolicy(Qt::ClickFocus);
    m_modeBadge = new QLabel(textColumn);
    m_modeBadge->setObjectName("AsrFileModeBadge");
    nameLine->addWidget(m_nameEdit);
    nameLine->addWidget(m_modeBadge);
    nameLine->addStretch();
    column->addLayout(nameLine);
    column->addSpacing(2);
    auto* infoLine = new QHBoxLayout;
    infoLine->setSpacing(0);
    infoLine->addSpacing(6);
    m_dateLabel = new IconLabel(textColumn);
    m_dateLabel->SetObjectName("AsrFileDate");
    m_dateLabel->SetIcon(":/Images/Images/Dongle6150/icons/datepicker.svg");
    m_durationLabel = new IconLabel(textColumn);
    m_durationLabel->SetObjectName("AsrFileDuration");
    m_durationLabel->SetIcon(":/Images/Images/Dongle6150/icons/timer.svg");
    infoLine->addWidget(m_dateLabel);
    infoLine->addSpacing(5);
    infoLine->addWidget(m_durationLabel);
    infoLine->addSpacing(5);
    infoLine->addStretch();
    column->addLayout(infoLine);
    column->addStretch();
    outer->addWidget(textColumn);
    outer->addStretch();

    m_actionStack = new QStackedWidget(this);
    m_actionStack->setFixedWidth(120);
    m_actionStack->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // The pages must be added in the order of ActionPage, because the enum values are used
    // directly as stack indexes: the empty widget is 0, the button 1 and the mark 2.
    m_actionStack->addWidget(new QWidget(m_actionStack));
    m_transcribeButton = new HXButton(m_actionStack);
    m_transcribeButton->setObjectName("TranscribeButton");
    m_transcribeButton->setFixedHeight(40);
    m_transcribeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_actionStack->addWidget(m_transcribeButton);
    m_transcribedMark = new IconLabel(Qt::AlignLeft, 4, m_actionStack);
    m_transcribedMark->SetObjectName("TranscribedMark");
    m_transcribedMark->SetIcon(":/Images/Images/Dongle6150/icons/status_success.svg");
    m_actionStack->addWidget(m_transcribedMark);
    outer->addWidget(m_actionStack);

    m_menuButton = new HXButton(this);
    m_menuButton->setObjectName("MenuButton");
    m_menuButton->setFixedSize(40, 46);
    outer->addWidget(m_menuButton);

    // The strip and the progress bar stay outside the layout, so that showing or hiding them does
    // not shift the row's content. resizeEvent gives them their place.
    m_statusStrip = new QWidget(this);
    m_statusStrip->setObjectName("AsrFileStatusStrip");
    auto* strip = new QHBoxLayout(m_statusStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addStretch();
    m_statusLabel = new IconLabel(m_statusStrip);
    m_statusLabel->SetObjectName("StatusLabel");
    m_statusLabel->SetContentsMargins(8, 4, 15, 4);
    m_statusLabel->hide();
    strip->addWidget(m_statusLabel);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setMaximumHeight(5);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAttribute(Qt::WA_StyledBackground);
    m_progressBar->hide();
    resize(300, 100);

    connect(m_nameEdit, &QLineEdit::editingFinished, this, &AsrFileItem::OnNameEdited);
    // The click only publishes a copy of the record. The row keeps its button until
    // OnTranscribeStart is called.
    connect(m_transcribeButton, &QPushButton::clicked, this, [this] {
        EventModels::AsrTranscribeEvent event;
        event.AudioInfo = m_info;
        EventBus::Global().Publish(event);
    });
    connect(m_menuButton, &QPushButton::clicked, this, &AsrFileItem::ShowMenu);

    RetranslateUi();
    EventBus::Global().AddHandler<EventModels::TranscribeEnableEvent>(*this);
    connect(this, &QObject::destroyed, this, [this] { RemoveRegistrations(); });
    // The starting page goes through the same handler as later events. m_info is still empty here,
    // so IdlePage finds no transcript: true gives the button, false the empty page.
    EventModels::TranscribeEnableEvent initial;
    initial.Enabled = bShowTranscribeButton;
    onEvent(initial);
}

AsrFileItem::~AsrFileItem()
{
    RemoveRegistrations();
}

const std::shared_ptr<HXLog::HXLogger>& AsrFileItem::Logger()
{
    if (!m_logger)
        m_logger = HXLog::CreateLogger("AsrView");
    return m_logger;
}

QMenu* AsrFileItem::Menu()
{
    InitMenu();
    return m_menu;
}

QAction* AsrFileItem::RenameAction()
{
    InitMenu();
    return m_renameAction;
}

QAction* AsrFileItem::FolderAction()
{
    InitMenu();
    return m_folderAction;
}

QAction* AsrFileItem::DeleteAction()
{
    InitMenu();
    return m_deleteAction;
}

void AsrFileItem::InitMenu()
{
    // A second call must not build again, or the actions would be replaced and the old menu would
    // linger as a child.
    if (m_menu)
        return;
    m_menu = new QMenu(this);
    m_menu->setObjectName("IconMenu");
    // QWidget::setStyle does not take ownership, so the menu is made the style's parent and
    // deletes it.
    auto* style = new HXIconStyle(22);
    style->setParent(m_menu);
    m_menu->setStyle(style);
    // On Windows a translucent window background takes effect only on a frameless window, so the
    // flags and the attribute belong together.
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_renameAction = m_menu->addAction(QIcon(":/Images/Images/Dongle6150/icons/edit.svg"), QString());
    m_renameAction->setObjectName("rename");
    m_folderAction = m_menu->addAction(QIcon(":/Images/Images/Dongle6150/icons/floder.svg"), QString());
    m_folderAction->setObjectName("folder");
    m_deleteAction = m_menu->addAction(QIcon(":/Images/Images/Dongle6150/icons/delete.svg"), QString());
    m_deleteAction->setObjectName("delete");
    // This only opens the field for typing. The new name is checked and announced in OnNameEdited,
    // when editing finishes.
    connect(m_renameAction, &QAction::triggered, this, [this] {
        emit RenameButtonReleased();
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        m_nameEdit->selectAll();
    });
    connect(m_folderAction, &QAction::triggered, this, [this] {
        HXLOG_INFO(Logger(), "AsrFileItem: Folder clicked for {}", m_info.Id.toStdString());
        ShowInExplorer(m_info.MixPath);
    });
    connect(m_deleteAction, &QAction::triggered, this, [this] {
        HXLOG_INFO(Logger(), "AsrFileItem: Delete clicked for {}", m_info.MixPath.toStdString());
        emit DeleteAsrFile(this);
    });
    RetranslateMenu();
}

void AsrFileItem::RetranslateMenu()
{
    // Before the menu exists there is nothing to translate, since InitMenu ends with this call and
    // so picks up the language of that moment.
    if (!m_menu)
        return;
    m_renameAction->setText(tr("Rename"));
    m_folderAction->setText(tr("Folder"));
    m_deleteAction->setText(tr("Delete"));
}

void AsrFileItem::UpdateMenuActions()
{
    InitMenu();
    // The disk is asked again at each opening, because the file may have been moved or deleted
    // since the row was filled.
    m_folderAction->setEnabled(!m_info.MixPath.isEmpty() && QFileInfo(m_info.MixPath).isFile());
}

void AsrFileItem::ShowMenu()
{
    UpdateMenuActions();
    // Puts the menu's right edge at the middle of the button, 4 pixels below it. With a button of
    // 40 by 46 and a menu 120 wide this is x = 20 - 120 = -100 and y = 50. The size hint is used
    // because a menu that was not shown yet has no final width.
    const QPoint local(m_menuButton->width() / 2 - m_menu->sizeHint().width(), m_menuButton->height() + 4);
    m_menu->exec(m_menuButton->mapToGlobal(local));
}

QString AsrFileItem::FormattedCreateTime() const
{
    // An empty or malformed time gives an empty label. A time marked as UTC is moved to local
    // time, so 10:00:00Z reads 18:00:00 at UTC+8. The pattern itself is translatable, which is why
    // RetranslateUi sets the date again.
    const QDateTime time = QDateTime::fromString(m_info.CreateTime, Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(tr("yyyy-MM-dd hh:mm:ss")) : QString();
}

int AsrFileItem::IdlePage() const
{
    return HasAsrResult(m_info.Id) ? TranscribedPage : TranscribePage;
}

void AsrFileItem::SetAudioInfo(const AsrModels::AsrAudioInfo& info)
{
    m_info = info;
    // Only a found transcript changes the page. Otherwise the page chosen by the constructor or
    // the last enable event stays, so a row with transcribing disabled does not gain a button
    // here.
    if (HasAsrResult(m_info.Id))
        m_actionStack->setCurrentIndex(TranscribedPage);
    m_nameEdit->setText(m_info.Name);
    m_dateLabel->SetText(FormattedCreateTime());
    m_durationLabel->SetText(RecordingStateBox::FormatDuration(m_info.AudioDuration));
    QPixmap badge;
    if (m_info.RecordingMode == AsrModels::Meeting)
        badge = LoadIconPixmapScaled(":/Images/Images/Dongle6150/icons/MeetingRecordFileIcon.svg", 2.0f);
    else if (m_info.RecordingMode == AsrModels::VoiceMemo)
        badge = LoadIconPixmapScaled(":/Images/Images/Dongle6150/icons/VoiceMemoFileIcon.svg", 2.0f);
    // The badge is loaded at factor 2 and shown at half its pixel size, which keeps it sharp on
    // dense screens: a 40 by 20 pixmap gets a 20 by 10 label. For other modes the pixmap is null
    // and the label shrinks to 0 by 0.
    m_modeBadge->setPixmap(badge);
    m_modeBadge->setScaledContents(true);
    m_modeBadge->setFixedSize(badge.width() / 2, badge.height() / 2);
}

void AsrFileItem::SetStatus(Status status)
{
    // Remembered so that RetranslateUi can write the text again in a new language. Showing or
    // hiding the pill is left to the callers.
    m_status = status;
    switch (status) {
    case StatusFailed:
        m_statusLabel->SetIcon(":/Images/Images/Dongle6150/icons/status_failed.svg");
        m_statusLabel->setStyleSheet("color:#eb4f02;");
        m_statusLabel->SetText(tr("Transcription failed, please retry"));
        break;
    case StatusSucceeded:
        m_statusLabel->SetIcon(":/Images/Images/Dongle6150/icons/status_success.svg");
        m_statusLabel->setStyleSheet("color:#60c796;");
        m_statusLabel->SetText(tr("Transcription succeeded"));
        break;
    case StatusRunning:
        m_statusLabel->SetIcon(":/Images/Images/Dongle6150/icons/status_transcribe.svg");
        m_statusLabel->setStyleSheet("color:#128FFF;");
        m_statusLabel->SetText(tr("Transcribe") + "...");
        break;
    }
}

void AsrFileItem::OnTranscribeStart()
{
    // Set at once, not in the posted part, so that a click during the run cannot dismiss the pill
    // in mouseReleaseEvent.
    m_transcribing = true;
    m_actionStack->setCurrentIndex(NoActionPage);
    Dispatcher::post(m_dispatcher.data(), [this] {
        SetStatus(StatusRunning);
        m_statusLabel->show();
        m_progressBar->show();
    });
}

void AsrFileItem::OnTranscribeProgress(int percent)
{
    // QProgressBar ignores values outside its range, so an unclamped 103 would leave the bar at
    // its old value instead of showing 100.
    m_progressBar->setValue(qBound(0, percent, 100));
}

void AsrFileItem::OnTranscribeFinished(AsrModels::AsrTranscribeResult result)
{
    m_transcribing = false;
    // Every result other than Success counts as a failure and brings the button back for another
    // try.
    const bool ok = result == AsrModels::Success;
    Dispatcher::post(m_dispatcher.data(), [this, ok] {
        m_actionStack->setCurrentIndex(ok ? TranscribedPage : TranscribePage);
        m_statusLabel->show();
        m_progressBar->hide();
        SetStatus(ok ? StatusSucceeded : StatusFailed);
    });
}

void AsrFileItem::ClearTranscribeStatus()
{
    m_transcribing = false;
    m_statusLabel->hide();
    m_progressBar->hide();
    m_progressBar->setValue(0);
    // The page is read from disk again, so a row whose transcript was written in the meantime gets
    // the mark and the others the button.
    m_actionStack->setCurrentIndex(IdlePage());
}

void AsrFileItem::onEvent(EventModels::TranscribeEnableEvent& event)
{
    // Disabling hides the mark as well as the button, since both give way to the empty page.
    m_actionStack->setCurrentIndex(event.Enabled ? IdlePage() : NoActionPage);
}

// Runs on Enter and again when the field loses focus, so one edit may arrive twice. Each refusal
// puts the old name back into the field and emits nothing.
void AsrFileItem::OnNameEdited()
{
    // Trims the ends and joins inner runs of whitespace, so "  My   talk " becomes "My talk" and a
    // name of blanks counts as empty.
    const QString name = m_nameEdit->text().simplified();
    if (name.isEmpty()) {
        m_nameEdit->setText(m_info.Name);
        return;
    }
    for (const QChar c : QString::fromLatin1(kForbiddenNameCharacters)) {
        if (name.contains(c)) {
            ShowMessageBox(this,
                           tr("Sorry, the name cannot contain any symbols such as") + "(" +
                               QString::fromLatin1(kForbiddenNameCharacters) + ")",
                           tr("Warning"));
            m_nameEdit->setFocus(Qt::OtherFocusReason);
            m_nameEdit->setText(m_info.Name);
            return;
        }
    }
    // Ends the second call for an edit already accepted. It must come before the file check, which
    // would otherwise find the recording's own .wav and report a duplicate.
    if (name == m_info.Name)
        return;
    // The clash is looked for beside the mixed file: with MixPath "/rec/a.wav" and the new name
    // "b", "/rec/b.wav" must not exist.
    const QString folder = QFileInfo(m_info.MixPath).absolutePath();
    if (QFileInfo::exists(folder + "/" + name + ".wav")) {
        ShowMessageBox(this, tr("Sorry, the file name has already existed, please change the file name."),
                       tr("Warning"));
        m_nameEdit->setText(m_info.Name);
        return;
    }
    // Stored before the signal, so that receivers calling AudioInfo see the new name. MixPath is
    // left as it was.
    m_info.Name = name;
    emit NameChanged(name);
}

void AsrFileItem::RetranslateUi()
{
    HXButton::RetranslateUi();
    m_transcribeButton->setText(tr("Transcribe"));
    m_transcribedMark->SetText(tr("Transcribed"));
    RetranslateMenu();
    m_dateLabel->SetText(FormattedCreateTime());
    // -1 means that no status was set yet, and it is not a value of Status.
    if (m_status >= 0)
        SetStatus(Status(m_status));
}

void AsrFileItem::mousePressEvent(QMouseEvent* event)
{
    HXButton::mousePressEvent(event);
}

void AsrFileItem::mouseReleaseEvent(QMouseEvent* event)
{
    HXButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // After a run the first click only clears the result pill, and the next one emits the signal.
    // While a run is going on, clicks are passed on and the pill stays.
    if (!m_transcribing && m_statusLabel->isVisible()) {
        m_statusLabel->hide();
        m_progressBar->hide();
        return;
    }
    emit MouseDoubleClick(m_info);
}

void AsrFileItem::resizeEvent(QResizeEvent* event)
{
    HXButton::resizeEvent(event);
    // Hidden children keep their geometry too, so the slots can simply show them. In a row 100
    // high the bar lies at y = 95.
    m_statusStrip->setGeometry(0, 0, width(), 25);
    m_progressBar->setGeometry(0, height() - 5, width(), 5);
    // Every row of a list has the same size: the rounded outline is made once for it.
    static QSize maskSize;
    // Shared by the rows, which is fine on the GUI thread. A row of another size rebuilds it, and
    // rows of alternating sizes would do so at each resize.
    static QRegion maskRegion;
    if (maskSize != size()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        maskRegion = QRegion(path.toFillPolygon().toPolygon());
        maskSize = size();
    }
    setMask(maskRegion);
}

void AsrFileItem::changeEvent(QEvent* event)
{
    HXButton::changeEvent(event);
}
