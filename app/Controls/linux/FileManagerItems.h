#pragma once
// The freedesktop file manager's ShowItems call on the session bus.

#include <QString>
#include <QUrl>

#include <functional>

namespace FileManagerItems {

// Asks the file manager to show the file selected in its folder. The call does not block:
// `done` runs later on the calling thread with whether the file manager took it; it runs at
// once with false when there is no session bus.
void ShowItem(const QUrl& file, std::function<void(bool)> done);

} // namespace FileManagerItems
