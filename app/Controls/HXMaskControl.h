#pragma once
// The dimming overlay of a window: a stack of pages shown all at once over the window's
// content, each holding one widget or layout centred on it. The newest page lies on top. The
// overlay hides once no page remains on it.

#include "Controls/HXWidgetBase.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <map>

class BlockWidget;
class QLayout;
class QStackedLayout;

class HXMaskControl : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXMaskControl(QWidget* owner);
    ~HXMaskControl() override;

    // Pages on the overlay.
    int PageCount() const;
    // Whether the widget or layout stands on a page of the overlay.
    bool HasPage(const QObject* object) const;

    static const char* const kStyleInitial;
    static const char* const kStyleDimmed;
    static const char* const kStyleTransparent;

public slots:
    // Shows the widget centred on a page of its own; dim chooses a dimmed or a transparent overlay.
    void showMask(QWidget* widget, bool dim);
    void showMask(QWidget* widget);
    void showMask(QLayout* layout);
    // Shows the block as showMask(block, true), runs its Exec and takes it back; returns the
    // result (0 for a null block, -1 when the block was destroyed while it ran).
    int showMaskBlock(BlockWidget* block);
    // The dimmed overlay without a page.
    void showMask();
    // Hides the overlay unless pages remain on it; pages stay.
    void hidMask();
    // Takes the widget back (hidden, a child of the overlay) and removes its page.
    void hidMask(QWidget* widget);
    void hidMask(QLayout* layout);

private:
    struct Page {
        QWidget* page = nullptr;
        bool dim = true;
        quint64 order = 0;
        QMetaObject::Connection destroyedConnection;
    };

    void AddPage(QObject* object, QWidget* page, bool dim);
    void RemovePage(QObject* object);
    void ForgetDestroyed(QObject* object);
    void SetDimmed(bool dim);
    // Hides the overlay when no page remains; else shows the top page's colour.
    void UpdateAfterRemoval();

    QStackedLayout* m_stack = nullptr;
    std::map<const QObject*, Page> m_pages;
    // Widgets of a layout taken back, to be shown again with it.
    struct KeptLayout {
        QList<QPointer<QWidget>> widgets;
        QMetaObject::Connection destroyedConnection;
    };
    std::map<const QObject*, KeptLayout> m_keptLayouts;
    quint64 m_nextOrder = 0;
};
