#pragma once
// The widget kit's gallery: pages of widgets in their states, shot under a real X server and
// saved as PNG under <build>/screenshots/kit/ for a person to look at.
//
// Adding a page: a .cpp file in this folder with
//
//     HX_GALLERY_PAGE(tabs)
//     {
//         QWidget* stage = gallery.Stage(QSize(600, 300));
//         ... build widgets on the stage ...
//         gallery.Shoot("default", stage);
//     }
//
// Pages run in the order of their names. Each shot is also checked for texts cut by layouts.

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class Gallery {
public:
    explicit Gallery(const QString& page);
    ~Gallery();

    // A dark top-level window of that size with the whole style sheet, shown at (100, 100).
    // It lives until the page ends.
    QWidget* Stage(const QSize& size);
    // Keeps a window of the page's own (shown by the page) until the page ends.
    void Keep(QWidget* window);

    // Saves <page>-<state>.png: the window with the given pop-ups (tool tips, toasts, menus,
    // dialogs) drawn at their places over it, as a compositor would show them.
    void Shoot(const QString& state, QWidget* window, const QList<QWidget*>& popups = {});
    // Shoots while a modal dialog runs (from inside its exec): the callback gets the dialog.
    static void WhenModal(std::function<void(QWidget* modal)> action);
    // Lets animations and layouts settle.
    static void Settle(int milliseconds = 50);

    // Texts that layouts cut in the shots so far.
    const QStringList& CutTexts() const { return m_cut; }
    const QStringList& Files() const { return m_files; }

    static QString Folder();

private:
    void CheckCutTexts(const QString& state, QWidget* window);

    QString m_page;
    QList<QPointer<QWidget>> m_windows;
    QStringList m_cut;
    QStringList m_files;
};

using GalleryPageFunction = void (*)(Gallery& gallery);

// Registers a page; used by HX_GALLERY_PAGE.
struct GalleryPageRegistration {
    GalleryPageRegistration(const char* name, GalleryPageFunction function);
};

struct GalleryPage {
    QString name;
    GalleryPageFunction function;
};
const QList<GalleryPage>& GalleryPages();

#define HX_GALLERY_PAGE(name)                                                                      \
    static void GalleryPage_##name(Gallery& gallery);                                             \
    static const GalleryPageRegistration galleryRegistration_##name(#name, &GalleryPage_##name);  \
    static void GalleryPage_##name(Gallery& gallery)
