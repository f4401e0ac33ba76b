#pragma once
// One load of a message category: fetches every page of the category, caches the messages'
// pictures and replaces the category's list in the store with one change and one save. Blocking:
// it runs on a pool thread. The abort flag, set when the page goes, ends it between two pages or
// two messages, leaving the store as it was.

#include "HXViews/MessageViews/MessageCategory.h"
#include "HXViews/MessageViews/UserMessageConfig.h"

#include "WebApi/Models/UserMessageModels.h"

#include <atomic>
#include <memory>
#include <vector>

namespace HXLog {
class HXLogger;
}

class MessageLoader {
public:
    static constexpr int kPageSize = 50;
    static constexpr int kMaxMessages = 1000;

    MessageLoader(MessageCategory category, std::shared_ptr<UserMessageStore> store,
                  std::shared_ptr<HXLog::HXLogger> logger, std::shared_ptr<std::atomic<bool>> abort);

    // The whole load; true when the store took the fetched list.
    bool UpdateMessages();

    // The request of the first page.
    UserMessageRequest BuildRequest() const;
    // Every page of the category (at most 1000 messages in 20 requests); false, the list
    // untouched, when any page fails or the load was aborted.
    bool RequestMessages(std::vector<UserMessageItem>& messages);
    // The cached picture's local path, empty on failure (see MessagePictureCache).
    QString DownloadImage(const QString& url, const QString& folder, qint64 messageId);

    // Empties the category's list of the record.
    static void ClearStoredMessages(UserMessageConfig& config, MessageCategory category);
    // Puts each entry in place of the stored one with the same MessageId, or appends it; then
    // orders the list newest first.
    static void MergeMessages(UserMessageConfig& config, MessageCategory category,
                              const std::vector<UserMessageItemEx>& entries);
    // The product codes of the recorded devices in order, joined by ","; a code that the text
    // joined so far already contains is left out.
    static QString ProductCodes();

private:
    bool Aborted() const { return m_abort && m_abort->load(); }

    MessageCategory m_category;
    std::shared_ptr<UserMessageStore> m_store;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<std::atomic<bool>> m_abort;
};
