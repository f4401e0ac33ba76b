#pragma once
// Opens links that the kit's labels show: only http and https links reach the desktop's
// handler; any other scheme is refused and logged.

#include <QString>
#include <QUrl>

#include <functional>

class QLabel;

namespace SafeLinkOpener {

// Hands the link to the opener when its scheme is http or https; returns whether it did.
bool Open(const QString& link);
// Makes the label's links clickable and routes them through Open instead of Qt's own opening.
void Attach(QLabel* label);

// The function that opens an accepted link; QDesktopServices::openUrl by default. Tests install
// a recording one; an empty function restores the default.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

} // namespace SafeLinkOpener
