#pragma once
// A PDF file as a scrollable column of page images. Pages are rendered on a thread of the global
// pool and handed to the GUI thread one by one, so they appear while the rest still render.

#include "Controls/HXWidgetBase.h"

#include <QFuture>
#include <QList>
#include <QSizeF>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

class Dispatcher;
class HXListPanel;
class QImage;
class PdfPages;

class HXPDFControl : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXPDFControl(QWidget* parent = nullptr);
    // Stops a running render after its current page; pending hand-overs are dropped.
    ~HXPDFControl() override;

    // Empties the column and renders the file. While a render runs, the running one stops after
    // its current page and the latest file asked for is rendered next.
    void Load(const QString& fileName);
    // Empties the column; nothing while a render runs.
    void ClearPages();

    // Whether a render runs (until its last page is on the column).
    bool IsRendering() const;
    HXListPanel* Panel() const { return m_panel; }
    // The size in points of each page on the column, in order.
    QList<QSizeF> PageSizes() const;

signals:
    // The file asked for last: every page is on the column (pageCount of them, at least one).
    void DocumentShown(const QString& fileName, int pageCount);
    // The file asked for last could not be read as a PDF with pages.
    void DocumentFailed(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Pool thread.
    void RenderPages(Dispatcher* dispatcher);
    // The number of pages handed over; -1 when the file could not be read or has no page.
    int RenderFile(PdfPages& document, const QString& fileName, quint64 request, Dispatcher* dispatcher);
    // Runs the step on the GUI thread and waits for it; false when the control began to close.
    bool HandOver(Dispatcher* dispatcher, std::function<void()> step);

    // GUI thread.
    void AddPage(quint64 request, const QSizeF& pointSize, const QImage& image);
    // Whether a newer file waits; otherwise reports the outcome of this one.
    bool FinishRequest(quint64 request, const QString& fileName, int pageCount);
    void ClearPagesLocked();

    HXListPanel* m_panel = nullptr;

    // Guards everything below, and every change of the panel's pages made here.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<QSizeF> m_pageSizes;
    QString m_requestedFile;
    quint64 m_request = 0; // counts the Load calls
    bool m_rendering = false;
    bool m_closing = false;
    int m_liveTasks = 0;
    QFuture<void> m_render;
};
