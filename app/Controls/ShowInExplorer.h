#pragma once
// Shows a file in the desktop's file manager: the file selected in its folder when it exists,
// else its folder. Nothing is reported; a file manager that cannot be reached is ignored.

#include <QString>
#include <QUrl>

#include <functional>

void ShowInExplorer(const QString& path);

namespace ShowInExplorerHooks {

// Opens a folder when the file manager's ShowItems call is not taken (no session bus, no
// file manager on it, an error reply); QDesktopServices::openUrl by default. Tests install a
// recording one; an empty function restores the default.
using FolderOpener = std::function<bool(const QUrl&)>;
void SetFolderOpener(FolderOpener opener);

} // namespace ShowInExplorerHooks
