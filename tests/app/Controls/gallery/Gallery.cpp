/*
 * Runs each registered gallery page as a data row of one Qt test and fails a page that saved no
 * picture or whose texts are cut. A page gets a fresh Gallery, shows a stage or a kept window, and
 * calls Shoot, which composes the window and its pop-ups into a PNG and then records texts that
 * are too narrow. The kept windows are deleted when that Gallery goes. For a modal dialog,
 * WhenModal has to be called before the blocking call, as its timer fires inside the dialog's
 * event loop.
 */
#include "Gallery.h"

#include "Controls/StyleSheetFiles.h"

#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace {

// Created on first use, so pages in other source files can register during static initialisation
// in whatever order those files are initialised.
QList<GalleryPage>& Registry()
{
    static QList<GalleryPage> pages;
    return pages;
}

const QColor kBackdrop(0x1C, 0x1C, 0x1C);

} // namespace

GalleryPageRegistration::GalleryPageRegistration(const char* name, GalleryPageFunction function)
{
    Registry().append(GalleryPage{QString::fromLatin1(name), function});
}

const QList<GalleryPage>& GalleryPages()
{
    // Registration order across files is unspecified. Sorting by name gives fixed row indices, so
    // the index stored by pages_data still finds the same page in pages.
    std::sort(Registry().begin(), Registry().end(),
              [](const GalleryPage& a, const GalleryPage& b) { return a.name < b.name; });
    return Registry();
}

Gallery::Gallery(const QString& page) : m_page(page) {}

Gallery::~Gallery()
{
    // QPointer turns null if a page has already deleted its window, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& window : m_windows)
        delete window.data();
}

QString Gallery::Folder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/kit";
    QDir().mkpath(folder);
    return folder;
}

QWidget* Gallery::Stage(const QSize& size)
{
    auto* stage = new QWidget;
    stage->setObjectName("GalleryStage");
    stage->setAttribute(Qt::WA_StyledBackground);
    stage->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") +
                         "#GalleryStage { background-color: #1C1C1C; }");
    stage->setGeometry(100, 100, size.width(), size.height());
    stage->show();
    Keep(stage);
    Settle();
    return stage;
}

void Gallery::Keep(QWidget* window)
{
    m_windows.append(window);
}

void Gallery::Settle(int milliseconds)
{
    QTest::qWait(milliseconds);
}

void Gallery::WhenModal(std::function<void(QWidget* modal)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // The timer has to stop before Settle runs the event loop; otherwise it would fire again
        // and run the action twice.
        timer->stop();
        timer->deleteLater();
        Settle();
        action(modal);
    });
    timer->start();
}

void Gallery::Shoot(const QString& state, QWidget* window, const QList<QWidget*>& popups)
{
    Settle();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    QRect area(QPoint(0, 0), window->size());
    // The area grows to hold pop-ups outside the window. A 600 x 360 window with a 30 x 20 pop-up
    // at (-40, 100) gives 640 x 360 from x = -40; the margin makes it 672 x 392 from (-56, -16),
    // so the window is painted at (56, 16).
    for (QWidget* popup : popups)
        area |= QRect(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->size());
    area.adjust(-16, -16, 16, 16);
    QImage shot(area.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(kBackdrop);
    QPainter painter(&shot);
    painter.translate(-area.topLeft());
    painter.drawPixmap(0, 0, window->grab());
    for (QWidget* popup : popups)
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->grab());
    painter.end();
    const QString file = QString("%1/%2-%3.png").arg(Folder(), m_page, state);
    // A failed save leaves Shoot here, before the file is listed.
    QVERIFY2(shot.save(file), qPrintable(file));
    m_files << file;
    CheckCutTexts(state, window);
    for (QWidget* popup : popups)
        CheckCutTexts(state, popup);
}

void Gallery::CheckCutTexts(const QString& state, QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label 80 wide with a hint of 95 is reported as "80 < 95". Wrapped and scaled labels
        // may be narrower than their hint, so they are exempt.
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty() &&
            !label->hasScaledContents() && label->width() < label->sizeHint().width())
            m_cut << QString("%1-%2: label \"%3\" %4 < %5")
                         .arg(m_page, state, label->text())
                         .arg(label->width())
                         .arg(label->sizeHint().width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            m_cut << QString("%1-%2: button \"%3\" %4 < %5")
                         .arg(m_page, state, button->text())
                         .arg(button->width())
                         .arg(button->sizeHint().width());
    }
}

class KitGallery : public QObject {
    Q_OBJECT
private slots:
    // The texts as an English-speaking user reads them (key-like sources get their wording).
    void initTestCase()
    {
        QVERIFY(m_english.load(":/Language/Helmix_en_US.qm"));
        QCoreApplication::installTranslator(&m_english);
    }

    void pages_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < GalleryPages().size(); ++i)
            QTest::newRow(qPrintable(GalleryPages()[i].name)) << i;
    }

    void pages()
    {
        QFETCH(int, index);
        const GalleryPage& page = GalleryPages()[index];
        Gallery gallery(page.name);
        page.function(gallery);
        QVERIFY2(!gallery.Files().isEmpty(), "the page saved no picture");
        QVERIFY2(gallery.CutTexts().isEmpty(), qPrintable(gallery.CutTexts().join('\n')));
    }

private:
    QTranslator m_english;
};

HX_QTEST_MAIN(KitGallery)
#include "Gallery.moc"
