#pragma once
// A widget made the first time it is asked for, or when the widget that holds it first shows.
// Until then the holder stays empty; afterwards every caller gets the same object. It reads as
// a pointer: `page->call()`, `T* p = page;`, `connect(page, ...)`.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace OnDemand {

// Runs `make` once, at the holder's first show event (before it paints).
class ShowHook : public QObject {
public:
    ShowHook(QWidget* holder, std::function<void()> make) : QObject(holder), m_make(std::move(make))
    {
        holder->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            const std::function<void()> make = std::move(m_make);
            if (make)
                make();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_make;
};

} // namespace OnDemand

template <class T>
class OnDemandWidget {
public:
    using Maker = std::function<T*()>;

    OnDemandWidget() = default;
    OnDemandWidget(const OnDemandWidget&) = delete;
    OnDemandWidget& operator=(const OnDemandWidget&) = delete;
    // The holder may outlive this: its hook goes first.
    ~OnDemandWidget() { delete m_hook.data(); }

    // `make` builds the widget (inside `holder`, if there is one); it runs at most once.
    void setMaker(Maker make, QWidget* holder = nullptr)
    {
        m_make = std::move(make);
        if (holder)
            m_hook = new OnDemand::ShowHook(holder, [this] { get(); });
    }

    // The widget, made now if it was not yet; null once it is gone.
    T* get()
    {
        if (!m_made && m_make) {
            m_made = true;
            const Maker make = std::move(m_make);
            m_object = make();
        }
        return m_object.data();
    }

    // The widget if it was made, without making it.
    T* made() const { return m_object.data(); }
    // Whether it was made, even if it is gone since.
    bool wasMade() const { return m_made; }

    operator T*() { return get(); }
    T* operator->() { return get(); }

private:
    Maker m_make;
    QPointer<T> m_object;
    QPointer<OnDemand::ShowHook> m_hook;
    bool m_made = false;
};
