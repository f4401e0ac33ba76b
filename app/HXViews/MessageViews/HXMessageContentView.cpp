#include "HXViews/MessageViews/HXMessageContentView.h"

#include "Common/HandOff.h"

#include "HXViews/MessageViews/HXMessageItemView.h"
#include "HXViews/MessageViews/MessageClock.h"
#include "HXViews/MessageViews/MessageLoader.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXListPanel.h"
#include "Controls/IconPixmap.h"
#include "Controls/SafeLinkOpener.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrentRun>
#include <QThreadPool>

#include <algorithm>

namespace {

const char* const kEmptyPicture = ":/Images/Images/Common/NoInformation.png";
const char* const kLoadingAnimation = ":/Images/Images/Dongle6150/animations/loading_mini.webp";
// Rows are added (made, polished and shown) for at most this long before the event loop gets its
// turn, and less when the rest of the loop's pass (the list's layout, the paint) takes longer, so
// that a whole pass stays within a frame.
constexpr int kSliceMs = 8;
constexpr int kMinSliceMs = 2;
constexpr int kPassMs = 13;
constexpr int kEndSpacerHeight = 31;

// Runs the work on the GUI thread if the page still exists then; the guard is read only there.
void PostToPage(const QPointer<HXMessageContentView>& page, std::function<void(HXMessageContentView*)> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        HandOff::Post([page, work = std::move(work)] {
            if (page)
                work(page.data());
        }),
        Qt::QueuedConnection);
}

void AddText(QCryptographicHash& hash, const QString& text)
{
    const int size = text.size();
    hash.addData(reinterpret_cast<const char*>(&size), sizeof size);
    hash.addData(reinterpret_cast<const char*>(text.utf16()), size * int(sizeof(char16_t)));
}

// The value's type and contents, the keys of an object with their values (they come sorted).
void AddValue(QCryptographicHash& hash, const QJsonValue& value)
{
    const char type = char(value.type());
    hash.addData(&type, 1);
    switch (value.type()) {
    case QJsonValue::Bool: {
        const char flag = value.toBool() ? 1 : 0;
        hash.addData(&flag, 1);
        break;
    }
    case QJsonValue::Double: {
        const double number = value.toDouble();
        hash.addData(reinterpret_cast<const char*>(&number), sizeof number);
        break;
    }
    case QJsonValue::String:
        AddText(hash, value.toString());
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        const int size = array.size();
        hash.addData(reinterpret_cast<const char*>(&size), sizeof size);
        for (const QJsonValue& item : array)
            AddValue(hash, item);
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        const int size = object.size();
        hash.addData(reinterpret_cast<const char*>(&size), sizeof size);
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            AddText(hash, it.key());
            AddValue(hash, it.value());
        }
        break;
    }
    default:
        break;
    }
}

// Each entry's identity and whole content, so that a changed message gives another signature.
// The entries' values go into the hash as they are, without writing them as JSON text first
// (that took most of a long list's first step).
QByteArray SignatureOf(const std::vector<UserMessageItemEx>& entries)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const UserMessageItemEx& entry : entries) {
        QJsonObject object;
        entry.ToJson(object);
        hash.addData(reinterpret_cast<const char*>(&entry.MessageId), sizeof entry.MessageId);
        AddValue(hash, object);
    }
    return hash.result();
}

// The category's entries, the newest first.
std::vector<UserMessageItemEx> SortedEntries(const UserMessageConfig& config, MessageCategory category)
{
    std::vector<UserMessageItemEx> entries = config.Items(category);
    std::stable_sort(entries.begin(), entries.end(), [](const UserMessageItemEx& a, const UserMessageItemEx& b) {
        return a.MessageItem.created_at > b.MessageItem.created_at;
    });
    return entries;
}

} // namespace

HXMessageContentView::HXMessageContentView(MessageCategory category, std::shared_ptr<UserMessageStore> store,
                                           std::shared_ptr<HXLog::HXLogger> logger, QWidget* parent)
    : HXWidgetBase(parent),
      m_category(category),
      m_store(std::move(store)),
      m_logger(std::move(logger)),
      m_abort(std::make_shared<std::atomic<bool>>(false))
{
    setAttribute(Qt::WA_StyledBackground);
    BuildEmptyState();

    m_loadingRow = new QWidget(this);
    auto* loadingLayout = new QHBoxLayout(m_loadingRow);
    loadingLayout->setContentsMargins(0, 31, 0, 20);
    loadingLayout->setSpacing(6);
    m_loadingAnimation = new HXAnimationControl(m_loadingRow);
    m_loadingAnimation->setFixedSize(20, 20);
    m_loadingAnimation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_loadingAnimation->SetAnimation(kLoadingAnimation);
    m_loadingLabel = new QLabel(m_loadingRow);
    m_loadingLabel->setObjectName("LoadingLabel");
    loadingLayout->addWidget(m_loadingAnimation);
    loadingLayout->addWidget(m_loadingLabel);
    m_loadingRow->hide();

    m_list = new HXListPanel(this);
    m_list->SetContentsMargins(24, 0, 10, 16);
    m_list->SetItemMargins(0, 0, 6, 32);
    m_list->SetItemSpacing(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_loadingRow, 0, Qt::AlignHCenter);
    layout->addWidget(m_list);

    m_sliceTimer = new QTimer(this);
    m_sliceTimer->setSingleShot(true);
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &HXMessageContentView::AddRowSlice);

    // The first refresh builds whatever the signature.
    m_rebuild = true;
    RefreshList();
    RetranslateUi();
}

HXMessageContentView::~HXMessageContentView()
{
    // The load, if one runs, sees the flag between two pages or two messages and ends without
    // touching the store; it holds its own references to the store and the logger.
    m_abort->store(true);
}

void HXMessageContentView::BuildEmptyState()
{
    m_emptyState = new QWidget(this);
    m_emptyPicture = new QLabel(m_emptyState);
    // Decoded when first shown: the message centre is built at start, hidden.
    const int side = BitmapSize(kEmptyPicture).width() / 3;
    m_emptyPicture->setFixedSize(side, side);
    m_emptyPicture->setScaledContents(true);
    SetScaledPictureOnFirstShow(m_emptyPicture, QString::fromLatin1(kEmptyPicture));
    m_emptyText = new QLabel(m_emptyState);
    m_emptyText->setObjectName("EmptyStateLabel");
    m_emptyText->setAlignment(Qt::AlignCenter);
    SafeLinkOpener::Attach(m_emptyText);

    auto* layout = new QVBoxLayout(m_emptyState);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 50);
    layout->addStretch(1);
    layout->addWidget(m_emptyPicture, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(m_emptyText, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    m_emptyState->hide();
}

void HXMessageContentView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    m_emptyState->setGeometry(rect());
}

void HXMessageContentView::RetranslateUi()
{
    m_loadingLabel->setText(tr("Loading") + QStringLiteral("..."));
    m_emptyText->setText(tr("No message yet"));
    m_rebuild = true;
}

void HXMessageContentView::StartLoad()
{
    if (m_loading)
        return;
    m_loading = true;
    const QPointer<HXMessageContentView> page(this);
    auto loader = std::make_shared<MessageLoader>(m_category, m_store, m_logger, m_abort);
    QtConcurrent::run(QThreadPool::globalInstance(),
                      HandOff::Post([page, loader, store = m_store, category = m_category, abort = m_abort] {
        PostToPage(page, [](HXMessageContentView* view) { view->m_loadingRow->show(); });
        const bool succeeded = loader->UpdateMessages();
        // The stored list is signed here, not in the page's refresh on the GUI thread.
        std::shared_ptr<const UserMessageConfig> config = store->GetConfig();
        const QByteArray signature = abort->load() ? QByteArray() : SignatureOf(SortedEntries(*config, category));
        PostToPage(page, [succeeded, config = std::move(config), signature](HXMessageContentView* view) {
            view->m_signedConfig = config;
            view->m_configSignature = signature;
            view->FinishLoad(succeeded);
        });
    }));
}

void HXMessageContentView::FinishLoad(bool succeeded)
{
    if (succeeded)
        RefreshList();
    m_loadingRow->hide();
    m_loading = false;
    emit LoadFinished(succeeded);
}

void HXMessageContentView::RefreshList()
{
    const std::shared_ptr<const UserMessageConfig> config = m_store->GetConfig();
    std::vector<UserMessageItemEx> entries = SortedEntries(*config, m_category);
    // A stored list is never changed in place: the same record has the same signature. One
    // that is rebuilt anyway is signed on the thread pool; an empty signature matches nothing.
    if (m_signedConfig.lock() != config) {
        m_signedConfig = config;
        m_configSignature = m_rebuild ? QByteArray() : SignatureOf(entries);
        if (m_rebuild)
            SignLater(config);
    }
    const QByteArray signature = m_configSignature;
    m_emptyState->setVisible(entries.empty());
    if (entries.empty())
        m_emptyState->raise();
    if (!signature.isEmpty() && signature == m_signature && !m_rebuild)
        return;
    m_signature = signature;
    m_builtConfig = config;
    m_rebuild = false;
    m_sliceTimer->stop();
    m_list->Clear(true);
    // The end marker follows the language the build started in.
    m_endMarker = !entries.empty() && AppConfig::GetLanguage() != QLatin1String("ja-JP");
    m_pending = std::move(entries);
    m_next = 0;
    m_building = true;
    m_sinceSlice.invalidate();
    AddRowSlice();
}

void HXMessageContentView::SignLater(const std::shared_ptr<const UserMessageConfig>& config)
{
    const QPointer<HXMessageContentView> page(this);
    QtConcurrent::run(QThreadPool::globalInstance(), HandOff::Post([page, config, category = m_category] {
        const QByteArray signature = SignatureOf(SortedEntries(*config, category));
        PostToPage(page, [config, signature](HXMessageContentView* view) {
            if (view->m_signedConfig.lock() == config)
                view->m_configSignature = signature;
            if (view->m_builtConfig.lock() == config)
                view->m_signature = signature;
        });
    }));
}

void HXMessageContentView::AddRowSlice()
{
    const qint64 rest = m_sinceSlice.isValid() ? m_sinceSlice.elapsed() : 0;
    const qint64 budget = qBound<qint64>(kMinSliceMs, kPassMs - rest, kSliceMs);
    QElapsedTimer slice;
    slice.start();
    // The slowest row of this slice so far: the next one is not begun when it would likely end
    // past the budget (long texts make rows of several ms).
    qint64 slowestNs = 0;
    while (m_next < m_pending.size()) {
        const UserMessageItemEx& entry = m_pending[m_next++];
        if (MessageClock::HasExpired(entry.MessageItem.end_time))
            continue;
        const qint64 rowStart = slice.nsecsElapsed();
        auto* row = new HXMessageItemView(entry);
        m_list->AddItem(row);
        // Polished and shown here, inside the slice's time, not all together in the next pass.
        if (m_list->isVisible())
            row->show();
        const qint64 now = slice.nsecsElapsed();
        slowestNs = std::max(slowestNs, now - rowStart);
        if (now + slowestNs >= budget * 1000000)
            break;
    }
    if (m_next < m_pending.size()) {
        m_sinceSlice.start();
        m_sliceTimer->start();
        return;
    }
    if (m_endMarker) {
        auto* spacer = new QWidget;
        spacer->setFixedHeight(kEndSpacerHeight);
        m_list->AddItem(spacer);
        auto* end = new QLabel(tr("It's already in the bottom"));
        end->setObjectName("NoMoreContentLabel");
        end->setAlignment(Qt::AlignCenter);
        m_list->AddItem(end);
    }
    m_pending.clear();
    m_pending.shrink_to_fit();
    m_next = 0;
    m_building = false;
    emit ListBuilt();
}
