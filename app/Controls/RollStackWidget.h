#pragma once
// A page stack that slides every change: the new page comes in from the right (forward) or the
// left (backward) while the old one leaves the other way.

#include <QFrame>
#include <QList>
#include <QPointer>

class QPropertyAnimation;

class RollStackWidget : public QFrame {
    Q_OBJECT
public:
    explicit RollStackWidget(QWidget* parent = nullptr);

    // Nothing for null or a page already held; the first page is shown at once.
    void addWidget(QWidget* page);
    // Slides to the page; nothing for null, a page not held, or the current page.
    void setCurrentWidget(QWidget* page, bool backward);
    // -1 when there is no current page.
    int currentIndex() const;
    void setCurrentIndex(int index, bool backward);

    int count() const { return m_pages.size(); }
    QWidget* widget(int index) const { return m_pages.value(index); }
    QWidget* currentWidget() const { return m_current; }
    QWidget* Container() const { return m_container; }
    int SlideDistance() const { return m_slideDistance; }
    QPropertyAnimation* IncomingAnimation() const { return m_incoming; }
    QPropertyAnimation* OutgoingAnimation() const { return m_outgoing; }

public slots:
    void onHideFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_pages;
    QWidget* m_container = nullptr;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_outgoingPage;
    QSize m_pageSize{0, 0};
    int m_slideDistance = 0;
    QPropertyAnimation* m_incoming = nullptr;
    QPropertyAnimation* m_outgoing = nullptr;
};
