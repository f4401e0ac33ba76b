// The FAQ worker's reply reading. The first byte picks: even, the rest is a reply body of the
// FAQ request; odd, the rest is an icon body. A refused body leaves the record untouched; a
// read one files the questions of each category it lists under it, within the input limits. A
// decoded icon is never larger than the picture limits.
#include "Common/InputLimits.h"
#include "HXViews/MessageViews/MessagePictureCache.h"
#include "UI/Help/QNetWorkOpSyn.h"

#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QImage>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    const QByteArray body = hxfuzz::Bytes(data + 1, size - 1);
    if (data[0] & 1) {
        const QImage icon = QNetWorkOpSyn::DecodeIcon(body);
        const int side = MessagePictureCache::MaxSide();
        if (!icon.isNull() && (icon.width() > side || icon.height() > side || body.size() > MessagePictureCache::MaxBytes()))
            std::abort();
        return 0;
    }
    faqSt faq;
    faq.categories.append(QStringLiteral("untouched"));
    QMap<QString, QString> icons;
    if (!QNetWorkOpSyn::ParseReply(body, faq, icons)) {
        if (faq.categories != QList<QString>{QStringLiteral("untouched")} || !faq.items.isEmpty() || !icons.isEmpty())
            std::abort();
        return 0;
    }
    if (faq.categories.size() > InputLimits::FaqCategories())
        std::abort();
    for (const QString& category : faq.categories) {
        const auto questions = faq.items.find(category);
        if (questions == faq.items.end() || questions->size() > InputLimits::FaqQuestions())
            std::abort();
        for (const QString& answer : *questions) {
            if (answer.size() > InputLimits::FaqAnswerChars())
                std::abort();
        }
    }
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        if (it.value().isEmpty() || !faq.categories.contains(it.key()))
            std::abort();
    }
    return 0;
}
