/*
 * Builds the dialog that orders a transcription and carries one start from the Continue press to
 * its result. Continue puts a loading indicator on the main window's mask, disables the dialog and
 * hands the recording, the chosen language and the tracker to the job manager. The manager's
 * callback leads to OnStartResult, which either finishes the dialog or shows the text from
 * MessageOf, then takes the indicator down and enables the dialog again. The indicator lives
 * outside the dialog's own widget tree while it is masked, so both OnStartResult and the
 * destructor have to remove it.
 */
#include "HXViews/CoreViews/ASRViews/AsrOrder/AsrOrderView.h"

#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "Common/CoreLinks.h"
#include "Common/Dispatcher.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/RecordingStateBox.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/IEventTrack.h"

#include <HXLogger/HXLogger.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The logger is made on the first call and shared by later ones; a function-local static is
// initialised once even when threads race for it.
std::shared_ptr<HXLog::HXLogger> Logger()
{
    static const auto logger = HXLog::CreateLogger("AsrView");
    return logger;
}

// Builds one line with the label on the left and the value on the right. The caller creates both
// labels with the dialog as parent; adding them to this layout moves them under the row, so hiding
// or deleting the row takes them along.
QWidget* Row(QWidget* parent, const char* layoutName, QLabel* label, QLabel* value)
{
    auto* row = new QWidget(parent);
    row->setObjectName("ListItemBackground");
    row->setAttribute(Qt::WA_StyledBackground);
    row->setMinimumHeight(66);
    row->setMaximumHeight(60);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(layoutName);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(label);
    // The expanding spacer takes up the spare width and so pushes the value to the right edge. The
    // layout owns it.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(value);
    label->setStyleSheet("font-size:18px;font-weight:normal;");
    value->setStyleSheet("font-size:18px;font-weight:normal;");
    return row;
}

// Makes one choice of the language group. The caller sets the text in RetranslateUi, so the button
// starts without one.
QPushButton* LanguageButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("ASRCheckableButton");
    button->setProperty("language", name);
    button->setMinimumHeight(48);
    QFont font = button->font();
    font.setPointSize(9);
    button->setFont(font);
    button->setCheckable(true);
    // Auto-exclusive buttons form a group with their siblings, so the language buttons must share
    // one parent. Checking one unchecks the others, and a click on the checked one leaves it
    // checked.
    button->setAutoExclusive(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// The recording is copied into the dialog, so the caller's object may go away while the dialog is
// open. The widgets are built from top to bottom first, then filled with text, and the buttons are
// connected last.
AsrOrderView::AsrOrderView(const AsrModels::AsrAudioInfo& recording, std::shared_ptr<IEventTrack> tracker,
                           QWidget* parent)
    : BlockWidget(parent), m_recording(recording), m_tracker(std::move(tracker))
{
    setObjectName("AsrOrderView");
    setWindowTitle("AsrOrderView");
    setMinimumSize(548, 718);
    setMaximumWidth(548);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(10);
    outer->setContentsMargins(24, 24, 24, 40);

    auto* top = new QHBoxLayout;
    top->setObjectName("horizontalLayout");
    top->setSpacing(6);
    m_close = new QPushButton(this);
    m_close->setObjectName("CloseButton1");
    m_close->setFixedSize(40, 40);
    m_close->setCursor(Qt::PointingHandCursor);
    top->addWidget(m_close, 0, Qt::AlignTop);
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName("horizontalLayout_2");
    titleRow->setSpacing(6);
    titleRow->setContentsMargins(0, 0, 50, 0);
    m_title = new QLabel(this);
    m_title->setObjectName("label");
    m_title->setStyleSheet("font-size:24px;font-weight:500;");
    m_title->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    titleRow->addWidget(m_title);
    top->addLayout(titleRow);
    outer->addLayout(top);

    m_name = new QLabel(this);
    m_name->setObjectName("labelAudioName");
    m_name->setStyleSheet("font-size:28px;font-weight:bold;");
    m_name->setWordWrap(true);
    outer->addWidget(m_name);

    m_estimatedLabel = new QLabel(this);
    m_estimatedLabel->setObjectName("label_3");
    m_estimatedTime = new QLabel("---", this);
    m_estimatedTime->setObjectName("labelEstimatedTime");
    QWidget* estimatedRow = Row(this, "horizontalLayout_4", m_estimatedLabel, m_estimatedTime);
    // An explicitly hidden row stays hidden when the dialog is shown, and the layout gives it no
    // space. Its value keeps the dashes set above.
    estimatedRow->hide();
    outer->addWidget(estimatedRow);

    m_recordingLabel = new QLabel(this);
    m_recordingLabel->setObjectName("label_5");
    m_recordingTime = new QLabel(this);
    m_recordingTime->setObjectName("labelRecordingTime");
    outer->addWidget(Row(this, "horizontalLayout_3", m_recordingLabel, m_recordingTime));

    m_languageLabel = new QLabel(this);
    m_languageLabel->setObjectName("label_9");
    m_languageLabel->setStyleSheet("font-size:18px;font-weight:600;");
    outer->addWidget(m_languageLabel);

    auto* hintRow = new QHBoxLayout;
    hintRow->setObjectName("horizontalLayout_7");
    auto* warningColumn = new QVBoxLayout;
    warningColumn->setObjectName("verticalLayout_3");
    warningColumn->setContentsMargins(0, 4, 0, 0);
    auto* warning = new QLabel(this);
    warning->setObjectName("WaringLabel");
    warning->setMinimumSize(16, 16);
    warning->setMaximumSize(16, 111);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warningColumn->addWidget(warning, 0, Qt::AlignTop);
    hintRow->addLayout(warningColumn);
    m_hint = new QLabel(this);
    m_hint->setObjectName("label_10");
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hint->setWordWrap(true);
    m_hint->setStyleSheet("font-size:14px;font-weight:normal;color:#bababa;");
    hintRow->addWidget(m_hint, 1);
    outer->addLayout(hintRow);

    auto* grid = new QGridLayout;
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    m_english = LanguageButton(this, "en-US");
    m_chinese = LanguageButton(this, "zh-CN");
    m_japanese = LanguageButton(this, "ja-JP");
    grid->addWidget(m_english, 0, 0);
    grid->addWidget(m_chinese, 0, 1);
    grid->addWidget(m_japanese, 0, 2);
    // One button has to be checked from the start, because an auto-exclusive group does not check
    // one by itself. This makes English the default answer of GetLanguage.
    m_english->setChecked(true);
    outer->addLayout(grid);

    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* bottom = new QVBoxLayout;
    bottom->setObjectName("verticalLayout");
    bottom->setSpacing(10);
    auto* continueRow = new QHBoxLayout;
    continueRow->setObjectName("horizontalLayout_6");
    continueRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_continue = new QPushButton(this);
    m_continue->setObjectName("btnContinue");
    m_continue->setMinimumSize(240, 48);
    m_continue->setMaximumWidth(300);
    m_continue->setCursor(Qt::PointingHandCursor);
    QFont font = m_continue->font();
    font.setPointSize(9);
    m_continue->setFont(font);
    continueRow->addWidget(m_continue);
    continueRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addLayout(continueRow);
    outer->addLayout(bottom);

    setAttribute(Qt::WA_StyledBackground);
    // Needs the labels and buttons created above, since it writes to them without a null check.
    RetranslateUi();

    connect(m_close, &QPushButton::clicked, this, [this] { OnCloseClicked(); });
    // The lambda holds its own copy, so the recording passed on is the one the dialog was opened
    // with.
    const AsrModels::AsrAudioInfo copy = m_recording;
    connect(m_continue, &QPushButton::clicked, this, [this, copy] { OnContinueClicked(copy); });
}

// Takes down what a running start left on the screen. The callback given to the job manager holds
// a QPointer to this dialog, so a result that arrives later finds null and does nothing.
AsrOrderView::~AsrOrderView()
{
    // Destroyed while a start runs: the window must not stay dimmed.
    if (m_loading) {
        // The indicator is taken off the mask before it is deleted, so the window is not asked to
        // remove a dead widget. Without a main window there is no mask to clear.
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->hidMask(m_loading);
        delete m_loading.data();
    }
    m_tracker.reset();
}

// Reads the checked state of the buttons and not their language property. English needs no test of
// its own: it is what remains when neither Chinese nor Japanese is checked.
QString AsrOrderView::GetLanguage() const
{
    if (m_chinese->isChecked())
        return QStringLiteral("zh-CN");
    if (m_japanese->isChecked())
        return QStringLiteral("ja-JP");
    return QStringLiteral("en-US");
}

// Besides the translated texts this fills in the recording's name and length, so the constructor
// relies on it for them as well. It can be called repeatedly.
void AsrOrderView::RetranslateUi()
{
    m_title->setText(tr("Transcription Order"));
    m_estimatedLabel->setText(tr("Estimated finish time"));
    m_recordingLabel->setText(tr("Recording time"));
    m_languageLabel->setText(tr("Transcription Language"));
    m_hint->setText(tr("Correct language selection will increase transcription accuracy. Please choose carefully."));
    m_english->setText(tr("English"));
    m_chinese->setText(tr("Chinese"));
    m_japanese->setText(tr("Japanese"));
    m_continue->setText(tr("Continue"));
    m_name->setText(m_recording.Name);
    m_recordingTime->setText(RecordingStateBox::FormatDuration(m_recording.AudioDuration));
}

void AsrOrderView::OnCloseClicked()
{
    HXLOG_INFO(Logger(), "AsrOrderView: close pressed");
    hide();
}

// Prepares the dialog for waiting and then starts the job. The indicator and the disabled state
// come before StartTask, so that OnStartResult finds both in place to undo, however soon the
// result comes.
void AsrOrderView::OnContinueClicked(const AsrModels::AsrAudioInfo& recording)
{
    HXLOG_INFO(Logger(), "AsrOrderView: continue pressed for {}", recording.Id.toStdString());
    // An indicator that is still there is kept, so that one dialog never puts two on the mask.
    if (!m_loading) {
        m_loading = new HXLoadingControl(this, QString(), QSize(100, 100), QSize(50, 50));
        // Without a main window there is no mask to show it on. It is hidden but still exists, and
        // OnStartResult deletes it in the same way.
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->showMask(m_loading.data(), true);
        else
            m_loading->hide();
    }
    // Disabling the dialog disables its child buttons too, so neither Continue nor Close can be
    // pressed until OnStartResult enables it again.
    setEnabled(false);
    // The choice cannot change while the dialog is disabled.
    const QString language = GetLanguage();
    // The dialog may be destroyed before the job manager answers. The QPointer then turns null and
    // the callback drops the result instead of calling into a deleted object.
    QPointer<AsrOrderView> self(this);
    AsrTranscribeToolManager::GetInstance()->StartTask(recording, language, m_tracker, GetDispatcher(),
                                                       [self](AsrTranscribeResult result) {
                                                           if (self)
                                                               self->OnStartResult(int(result));
                                                       });
}

// Maps a start result to the text for the user. Success and Stopped give an empty string, which
// OnStartResult takes as a sign to show no message box; a value without a case of its own gets the
// general text.
QString AsrOrderView::MessageOf(int result)
{
    switch (result) {
    case AsrModels::Success:
    case AsrModels::Stopped:
        return QString();
    case AsrModels::LoginExpired:
        return tr("Login expired. Please log in again.");
    case AsrModels::Refused:
        return tr("Something went wrong, please try again.");
    case AsrModels::NetworkError:
        return tr("Network errors");
    case AsrModels::FileMissing:
        return tr("The recording file has been deleted.");
    default:
        return tr("Unknown error, please try again");
    }
}

// Runs once for each start that is answered while the dialog exists. Success and failure share the
// clean-up at the end, so the dialog is usable again after a failure and Continue can be pressed
// once more.
void AsrOrderView::OnStartResult(int result)
{
    HXLOG_INFO(Logger(), "AsrOrderView: start result {}", result);
    if (result == AsrModels::Success) {
        // The parameter hides the base member of the same name, hence the explicit this. The
        // member is set before the signal, so that slots of finished can read it.
        this->result = 1;
        // Members are still used after this signal, so a slot called directly from it must not
        // delete the dialog on the spot.
        emit finished();
    } else {
        const QString message = MessageOf(result);
        if (!message.isEmpty())
            ShowMessageBox(this, message, tr("Warning"));
    }
    if (m_loading) {
        // The mask lets go of the indicator first; only then is it hidden and deleted.
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->hidMask(m_loading.data());
        m_loading->hide();
        m_loading->deleteLater();
        // deleteLater leaves the object alive until the event loop runs. Clearing the pointer now
        // makes the next Continue create a new indicator and keeps the destructor from deleting
        // this one again.
        m_loading.clear();
    }
    setEnabled(true);
}
