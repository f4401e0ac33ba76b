// The module behind PdfPages: Qt PDF and the libraries it needs.
#include "Controls/PdfPages.h"

#include "HXPdfPages/HXPdfPagesExport.h"

#include <QPdfDocument>

namespace {

class QtPdfPages : public PdfPages {
public:
    int Load(const QString& fileName) override { return int(m_document.load(fileName)); }
    void Close() override { m_document.close(); }
    int PageCount() const override { return m_document.pageCount(); }
    QSizeF PageSize(int page) const override { return m_document.pageSize(page); }
    QImage Render(int page, const QSize& imageSize) override { return m_document.render(page, imageSize); }

private:
    QPdfDocument m_document;
};

} // namespace

// C linkage keeps the name unmangled, so that the lookup of "HXMakePdfPages" by string finds it.
extern "C" HXPDFPAGES_EXPORT PdfPages* HXMakePdfPages()
{
    // Ownership passes to the caller: PdfPages::Make puts the pointer in a unique_ptr, which
    // deletes it through the virtual destructor.
    return new QtPdfPages;
}
