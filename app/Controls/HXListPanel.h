#pragma once
// A vertical list of arbitrary item widgets in a scroll area. Every item is as wide as the panel
// less the scroll bar; the list scrolls to an item with a short animation, and such automatic
// scrolling pauses for five seconds after the user scrolled.

#include <QList>
#include <QMutex>
#include <QWidget>

class HXListLayout;
class HXScrollArea;
class QGridLayout;
class QPropertyAnimation;
class QTimer;

class HXListPanel : public QWidget {
    Q_OBJECT
public:
    explicit HXListPanel(QWidget* parent = nullptr);

    // Appends the widget (nothing for null); the panel's content widget becomes its parent.
    void AddItem(QWidget* widget);
    // Takes every item out of the list and hides it; deletes them later when deleteItems is set.
    void Clear(bool deleteItems);
    QList<QWidget*> Items() const;

    // Scrolls so that the item stands at the top (nothing during the pause after a user scroll,
    // nor for a widget not in the list).
    void ScrollToItem(QWidget* widget, bool animated);
    void ScrollToTop();
    // Scrolls so that the content's point at that height stands at the top (nothing during the
    // pause after a user scroll).
    void ScrollToOffset(int target, bool animated);

    void SetContentsMargins(int left, int top, int right, int bottom);
    void SetItemMargins(int left, int top, int right, int bottom);
    void SetItemSpacing(int spacing);

    // The width every item gets.
    int ItemWidth() const;
    // The scroll position at which the item stands at the top; -1 for a widget not in the list.
    int ItemTarget(QWidget* widget) const;
    // False from a user scroll until the pause after it ends.
    bool IsFollowing() const { return m_follow; }
    // The pause after a user scroll (5000 ms); tests shorten it.
    void SetFollowPauseMs(int milliseconds);

    QTimer* FollowTimer() const { return m_followTimer; }
    HXScrollArea* ScrollArea() const { return m_scrollArea; }
    QWidget* ContentWidget() const { return m_content; }
    QPropertyAnimation* ScrollAnimation() const { return m_animation; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FitItemWidths();
    void OnUserScrolled();

    HXScrollArea* m_scrollArea = nullptr;
    QWidget* m_content = nullptr;
    HXListLayout* m_itemLayout = nullptr;
    QGridLayout* m_outerLayout = nullptr;
    QList<QWidget*> m_items;
    mutable QMutex m_itemsMutex;
    QPropertyAnimation* m_animation = nullptr;
    QTimer* m_followTimer = nullptr;
    bool m_follow = true;
    // A fit came while the list was empty: the outer layout is laid out with the first item.
    mutable bool m_fitPending = false;
};
