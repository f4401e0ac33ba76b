#include "Controls/HXPDFControl.h"

#include "Common/HandOff.h"

#include "Controls/HXListPanel.h"
#include "Controls/PdfPages.h"

#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <exception>
#include <memory>

namespace {

// Pages are rendered at twice their size in points and shown scaled down.
constexpr double kRenderScale = 2.0;

int PageHeight(int width, const QSizeF& pointSize)
{
    if (pointSize.width() <= 0.0)
        return 0;
    return static_cast<int>(width * pointSize.height() / pointSize.width());
}

} // namespace

HXPDFControl::HXPDFControl(QWidget* parent) : HXWidgetBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new HXListPanel(this);
    m_panel->SetContentsMargins(0, 0, 4, 0);
    m_panel->SetItemMargins(24, 0, 14, 0);
    m_panel->SetItemSpacing(8);
    layout->addWidget(m_panel);
}

HXPDFControl::~HXPDFControl()
{
    // Closing first: a render waiting for a hand-over wakes and ends, and a hand-over still
    // queued to this thread does nothing (it goes with the dispatcher).
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    // A render not yet started runs here and ends at once; one that runs ends after its page.
    m_render.waitForFinished();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_liveTasks == 0; });
}

void HXPDFControl::Load(const QString& fileName)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requestedFile = fileName;
        ++m_request;
        if (m_rendering)
            return; // the running render takes the new request after its current page
        m_rendering = true;
        ++m_liveTasks;
        ClearPagesLocked();
    }
    Dispatcher* dispatcher = GetDispatcher().data();
    m_render = QtConcurrent::run(QThreadPool::globalInstance(), HandOff::Post([this, dispatcher] { RenderPages(dispatcher); }));
}

void HXPDFControl::ClearPages()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_rendering)
        ClearPagesLocked();
}

bool HXPDFControl::IsRendering() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rendering;
}

QList<QSizeF> HXPDFControl::PageSizes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pageSizes;
}

void HXPDFControl::ClearPagesLocked()
{
    m_panel->Clear(true);
    m_pageSizes.clear();
}

void HXPDFControl::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    std::lock_guard<std::mutex> lock(m_mutex);
    const QList<QWidget*> items = m_panel->Items();
    for (int i = 0; i < items.size() && i < m_pageSizes.size(); ++i)
        items[i]->setFixedHeight(PageHeight(items[i]->width(), m_pageSizes[i]));
}

void HXPDFControl::RenderPages(Dispatcher* dispatcher)
{
    {
        // The document belongs to this task: made, used and freed on this thread.
        const std::unique_ptr<PdfPages> document = PdfPages::Make();
        bool again = true;
        while (again) {
            QString fileName;
            quint64 request = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_closing || !dispatcher)
                    break;
                fileName = m_requestedFile;
                request = m_request;
            }
            int pageCount = -1;
            if (document) {
                pageCount = RenderFile(*document, fileName, request, dispatcher);
                document->Close();
            } else {
                qWarning().noquote() << QString("pdf: %1 not loaded, no PDF module").arg(fileName);
            }
            again = false;
            if (!HandOver(dispatcher, [this, request, fileName, pageCount, &again] {
                    again = FinishRequest(request, fileName, pageCount);
                }))
                break;
        }
    }
    // The last use of the control: its destructor may go on once the count is 0.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!dispatcher)
        m_rendering = false;
    --m_liveTasks;
    m_changed.notify_all();
}

int HXPDFControl::RenderFile(PdfPages& document, const QString& fileName, quint64 request, Dispatcher* dispatcher)
{
    const int error = document.Load(fileName);
    if (error != 0) {
        qWarning().noquote() << QString("pdf: %1 not loaded, error %2").arg(fileName).arg(error);
        return -1;
    }
    if (document.PageCount() <= 0) {
        qWarning().noquote() << QString("pdf: %1 has no page").arg(fileName);
        return -1;
    }
    int page = 0;
    for (; page < document.PageCount(); ++page) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_closing || m_request != request)
                return page; // closing, or a newer file waits
        }
        const QSizeF pointSize = document.PageSize(page);
        const QSize imageSize(static_cast<int>(pointSize.width() * kRenderScale),
                              static_cast<int>(pointSize.height() * kRenderScale));
        const QImage image = document.Render(page, imageSize);
        if (!HandOver(dispatcher, [this, request, pointSize, image] { AddPage(request, pointSize, image); }))
            return page;
    }
    return page;
}

bool HXPDFControl::HandOver(Dispatcher* dispatcher, std::function<void()> step)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closing)
            return false;
    }
    // Done is read and written under m_mutex; the waiting below can be ended by the destructor.
    auto done = std::make_shared<bool>(false);
    Dispatcher::post(dispatcher, [this, done, step = std::move(step)] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_closing)
                return;
        }
        try {
            step();
        } catch (const std::exception& failure) {
            qWarning().noquote() << "pdf: a page hand-over failed:" << failure.what();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        *done = true;
        m_changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this, &done] { return *done || m_closing; });
    return *done && !m_closing;
}

void HXPDFControl::AddPage(quint64 request, const QSizeF& pointSize, const QImage& image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (request != m_request)
        return; // a page of a file no longer asked for
    m_pageSizes.append(pointSize);
    auto* label = new QLabel(m_panel);
    label->setStyleSheet("background:#FFFFFF");
    label->setPixmap(QPixmap::fromImage(image));
    label->setScaledContents(true);
    m_panel->AddItem(label);
    label->setFixedHeight(PageHeight(label->width(), pointSize));
}

bool HXPDFControl::FinishRequest(quint64 request, const QString& fileName, int pageCount)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (request != m_request) {
            // A newer file was asked for: its pages replace these.
            ClearPagesLocked();
            return true;
        }
        m_rendering = false;
        // A view hidden while its manual rendered lets the pages go at once.
        if (!isVisible())
            ClearPagesLocked();
    }
    // Reported once the hand-over is done, so that a receiver may load another file or go.
    QMetaObject::invokeMethod(
        this,
        [this, request, fileName, pageCount] {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (request != m_request)
                    return;
            }
            if (pageCount > 0)
                emit DocumentShown(fileName, pageCount);
            else
                emit DocumentFailed(fileName);
        },
        Qt::QueuedConnection);
    return false;
}
