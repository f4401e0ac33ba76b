#include "Controls/PdfPages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>

#include <mutex>

namespace {

HXMakePdfPagesFunction LoadModule()
{
    // Beside the project's other libraries, which sit at the same place relative to the program
    // in the build tree and once installed.
    const QString beside = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(HX_LIBRARY_FOLDER "/" HX_PDF_MODULE));
    for (const QString& name : {beside, QStringLiteral(HX_PDF_MODULE)}) {
        // Never unloaded: the module's code backs every document made from it.
        auto* library = new QLibrary(name);
        if (library->load()) {
            if (auto make = reinterpret_cast<HXMakePdfPagesFunction>(library->resolve("HXMakePdfPages")))
                return make;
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
