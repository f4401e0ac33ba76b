#include "Controls/PdfPages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>

#include <mutex>

namespace {

// Never unloaded: the module's code backs every document made from it. Kept here, not only
// loaded, so that the library object stays reachable for the program's life (volatile: a
// pointer that is only stored would be optimised away).
QLibrary* volatile g_module = nullptr;

HXMakePdfPagesFunction LoadModule()
{
    // Beside the project's other libraries, which sit at the same place relative to the program
    // in the build tree and once installed.
    const QString beside = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(HX_LIBRARY_FOLDER "/" HX_PDF_MODULE));
    for (const QString& name : {beside, QStringLiteral(HX_PDF_MODULE)}) {
        auto* library = new QLibrary(name);
        if (library->load()) {
            if (auto make = reinterpret_cast<HXMakePdfPagesFunction>(library->resolve("HXMakePdfPages"))) {
                g_module = library;
                return make;
            }
        }
        qWarning().noquote() << "pdf: module" << name << "not loaded:" << library->errorString();
        delete library;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<PdfPages> PdfPages::Make()
{
    static std::once_flag once;
    static HXMakePdfPagesFunction make = nullptr;
    std::call_once(once, [] { make = LoadModule(); });
    return std::unique_ptr<PdfPages>(make ? make() : nullptr);
}
