/*
 * Loads one message category from the service into the local store. UpdateMessages drives the
 * work: RequestMessages gathers the pages in memory, each message then has its texts cut and its
 * picture addresses replaced by local paths, and a single UpdateConfig call refills the category.
 * The store is touched only in that last step, so an earlier return needs no undoing. The abort
 * flag is shared with the creator and polled between steps; a request already running is not
 * interrupted by it.
 */
#include "HXViews/MessageViews/MessageLoader.h"

#include "HXViews/MessageViews/MessagePictureCache.h"
#include "HXViews/MessageViews/UserMessageConfigPath.h"

#include "Common/InputLimits.h"
#include "ConfigManager/AppConfig.h"
#include "WebApi/UserWebApi.h"

#include <HXLogger/HXLogger.h>

#include <algorithm>

namespace {

// Cuts a service text to the message text limit; true when it was longer.
bool CutToLimit(QString& text)
{
    // The limit counts UTF-16 units, as QString::size does, and must be at least 1 for the look at
    // index limit - 1. With a limit of 5 and a high surrogate at index 4, only 4 units are kept.
    const int limit = InputLimits::MessageTextChars();
    if (text.size() <= limit)
        return false;
    // A surrogate pair is not split.
    const int keep = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    text.truncate(keep);
    return true;
}

} // namespace

MessageLoader::MessageLoader(MessageCategory category, std::shared_ptr<UserMessageStore> store,
                             std::shared_ptr<HXLog::HXLogger> logger,
                             std::shared_ptr<std::atomic<bool>> abort)
    : m_category(category), m_store(std::move(store)), m_logger(std::move(logger)), m_abort(std::move(abort))
{
}

QString MessageLoader::ProductCodes()
{
    QString joined;
    for (const HXDeviceInfo& device : AppConfig::GetConnectDeviceInfos()) {
        if (device.ProductCode.isEmpty() || joined.contains(device.ProductCode))
            continue;
        if (!joined.isEmpty())
            joined += QLatin1Char(',');
        joined += device.ProductCode;
    }
    return joined;
}

UserMessageRequest MessageLoader::BuildRequest() const
{
    // RequestMessages builds this once and then moves only the offset, so all pages of a load ask
    // with the same language, country and devices.
    UserMessageRequest request;
    request.pagination.offset = 0;
    request.pagination.page_size = kPageSize;
    request.top_count = 0;
    request.msg_category = MessageCategoryRequestValue(m_category);
    request.content_type = MessageCategoryContentType(m_category);
    request.form_type = QStringLiteral("promotion");
    request.user = AppConfig::GetTerminalId();
    request.area = AppConfig::GetCountry();
    request.category = QStringLiteral("helmix");
    request.product_code = ProductCodes();
    request.device = AppConfig::GetLastDeviceSN();
    request.app_version = AppConfig::GetAppVersion();
    request.language = AppConfig::GetLanguage();
    return request;
}

bool MessageLoader::RequestMessages(std::vector<UserMessageItem>& messages)
{
    UserMessageRequest request = BuildRequest();
    // Pages collect here and reach the caller's list only after the loop, so a failure on a late
    // page hands over no partial result.
    std::vector<UserMessageItem> fetched;
    for (;;) {
        if (Aborted())
            return false;
        const UserMessageResponse reply = UserWebApi::GetInstance()->GetMessages(request);
        if (reply.res_code != 1) {
            HXLOG_ERROR(m_logger, "获取{0}消息失败（offset {1}）：{2} {3}", request.content_type.toStdString(),
                        request.pagination.offset, reply.res_code,
                        MessagePictureCache::LoggedText(reply.message).toStdString());
            return false;
        }
        fetched.insert(fetched.end(), reply.data.items.begin(), reply.data.items.end());
        const int next = request.pagination.offset + request.pagination.page_size;
        // With a page size of 50 and a total of 120, next runs 50, 100, 150, and the loop ends
        // after the third page because 120 is below 150.
        if (reply.data.search_total_count < next)
            break;
        request.pagination.offset = next;
        // Stops before a page that would pass the cap: after the page at offset 950, next is 1000
        // and 1050 exceeds 1000. This also bounds the loop when the service reports a huge total.
        if (next + request.pagination.page_size > kMaxMessages)
            break;
    }
    messages = std::move(fetched);
    return true;
}

QString MessageLoader::DownloadImage(const QString& url, const QString& folder, qint64 messageId)
{
    MessagePictureCache cache(UserWebApi::GetInstance()->Client(), m_logger);
    return cache.Fetch(url, folder, messageId);
}

void MessageLoader::ClearStoredMessages(UserMessageConfig& config, MessageCategory category)
{
    config.Items(category).clear();
}

void MessageLoader::MergeMessages(UserMessageConfig& config, MessageCategory category,
                                  const std::vector<UserMessageItemEx>& entries)
{
    std::vector<UserMessageItemEx>& list = config.Items(category);
    for (const UserMessageItemEx& entry : entries) {
        // UpdateMessages clears the list first, so a match there comes from the same load: when
        // two pages bring the same id, the later entry takes the earlier one's place.
        const auto stored = std::find_if(list.begin(), list.end(), [&](const UserMessageItemEx& item) {
            return item.MessageId == entry.MessageId;
        });
        if (stored != list.end())
            *stored = entry;
        else
            list.push_back(entry);
    }
    // The stable sort keeps messages with equal created_at in the order they were merged.
    std::stable_sort(list.begin(), list.end(), [](const UserMessageItemEx& a, const UserMessageItemEx& b) {
        return a.MessageItem.created_at > b.MessageItem.created_at;
    });
}

bool MessageLoader::UpdateMessages()
{
    // Read once before the requests, so all entries of a load carry the same mark even if the user
    // signs in or out meanwhile.
    const bool signedIn = !UserWebApi::GetInstance()->UserToken().isEmpty();
    std::vector<UserMessageItem> fetched;
    if (!RequestMessages(fetched))
        return false;
    std::vector<UserMessageItemEx> entries;
    entries.reserve(fetched.size());
    for (UserMessageItem& message : fetched) {
        const qint64 id = UserMessageItemEx::IdOf(message);
        // The lengths are taken before the cuts, since the warning reports the original sizes.
        const int textChars = message.content.content.size();
        const int titleChars = message.content.title.size();
        const bool textCut = CutToLimit(message.content.content);
        // The title's cut stands first in the condition and the text's cut has a line of its own,
        // so both run. With textCut on the left, a cut text would short-circuit the test and leave
        // the title at full length.
        if (CutToLimit(message.content.title) || textCut)
            HXLOG_WARN(m_logger, "消息{0}的文字过长，已截断为{1}个字符（正文 {2}，标题 {3} 个字符）", id,
                       InputLimits::MessageTextChars(), textChars, titleChars);
        ImageInfo& picture = message.content.img;
        if (!picture.url.isEmpty()) {
            // From here the url holds a local path instead of the web address. When no file could
            // be had, the whole message is left out of this load.
            picture.url = DownloadImage(picture.url, UserMessageImagesPath(), id);
            if (picture.url.isEmpty())
                continue;
        }
        ImageInfo& thumbnail = message.content.thumbnail;
        if (!thumbnail.url.isEmpty()) {
            thumbnail.url = DownloadImage(thumbnail.url, UserMessageThumbnailPath(), id);
            if (thumbnail.url.isEmpty())
                continue;
        }
        // Downloads can take long, so the flag is looked at again after each message's pictures.
        if (Aborted())
            return false;
        UserMessageItemEx entry;
        entry.MessageItem = std::move(message);
        entry.MessageId = id;
        entry.IsLoginMessage = signedIn;
        entries.push_back(std::move(entry));
    }
    // Needed beside the check in the loop: an empty list never enters the loop, and messages left
    // out by continue jump past that check.
    if (Aborted())
        return false;
    const MessageCategory category = m_category;
    // Clearing before merging drops messages the service no longer lists; merging alone would keep
    // them. An empty fetch therefore empties the category and still counts as success.
    m_store->UpdateConfig([&](UserMessageConfig& config) {
        ClearStoredMessages(config, category);
        MergeMessages(config, category, entries);
    });
    return true;
}
