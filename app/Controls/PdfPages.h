#pragma once
// A PDF document's pages. The PDF library and its own libraries are loaded only when a document is
// first opened: they sit behind a module of their own (libHXPdfPages) that the program opens
// then, so that a start without a manual never loads them.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class PdfPages {
public:
    virtual ~PdfPages() = default;

    // 0 when the file is open; else the PDF library's error number.
    virtual int Load(const QString& fileName) = 0;
    virtual void Close() = 0;
    virtual int PageCount() const = 0;
    // The page's size in points.
    virtual QSizeF PageSize(int page) const = 0;
    virtual QImage Render(int page, const QSize& imageSize) = 0;

    // Opens the module on first use, from any thread. Null, with a warning, when it is missing.
    static std::unique_ptr<PdfPages> Make();
};

// The module's one entry point.
extern "C" {
using HXMakePdfPagesFunction = PdfPages* (*)();
}
