/*
 * Asks the desktop's file manager to select an existing file, and opens the containing folder
 * instead when the file is missing or that request fails. Folder opening goes through one
 * replaceable function shared by the whole program.
 */
#include "Controls/ShowInExplorer.h"

#include "Controls/linux/FileManagerItems.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace ShowInExplorerHooks {
namespace {

FolderOpener& Opener()
{
    static FolderOpener opener;
    return opener;
}

} // namespace

void SetFolderOpener(FolderOpener opener)
{
    Opener() = std::move(opener);
}

} // namespace ShowInExplorerHooks

namespace {

void OpenFolder(const QString& folder)
{
    const QUrl url = QUrl::fromLocalFile(folder);
    if (ShowInExplorerHooks::Opener())
        ShowInExplorerHooks::Opener()(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace

void ShowInExplorer(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!info.exists()) {
        OpenFolder(folder);
        return;
    }
    // The folder is captured by value, so the callback needs nothing from this call's locals when
    // the answer arrives.
    FileManagerItems::ShowItem(QUrl::fromLocalFile(info.absoluteFilePath()), [folder](bool shown) {
        if (!shown)
            OpenFolder(folder);
    });
}
