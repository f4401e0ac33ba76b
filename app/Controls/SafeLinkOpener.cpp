/*
 * Checks a link's scheme and then passes it to a replaceable opener or the desktop. Attach leads a
 * label's clicks into the same check.
 */
#include "Controls/SafeLinkOpener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QLabel>

namespace SafeLinkOpener {
namespace {

UrlOpener& Opener()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static UrlOpener opener;
    return opener;
}

} // namespace

bool Open(const QString& link)
{
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    // A link without a scheme is refused too.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning().noquote() << "link refused, not http or https:" << link;
        return false;
    }
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void Attach(QLabel* label)
{
    // With this on, QLabel would open links itself and not emit linkActivated.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { Open(link); });
}

void SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

} // namespace SafeLinkOpener
