#pragma once
// Device pages for screenshots: a drawn product picture, the common content page with the
// device's name and a firmware page the test sets.

#include "ShellTestPages.h"

#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

namespace shelltest {

// <build>/screenshots/<name>, made when missing.
inline QString ShotFolder(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/" + name;
    QDir().mkpath(folder);
    return folder;
}

// Saves the window as <folder>/<name>.png, with the visible top-level widgets of the class drawn
// over it at their places (boxes and tips, as a compositor shows them).
inline void SaveShot(QWidget* window, const QString& folder, const QString& name, const char* overClass)
{
    QTest::qWait(150);
    QPixmap shot = window->grab();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || !top->inherits(overClass))
            continue;
        QPainter painter(&shot);
        painter.drawPixmap(top->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)), top->grab());
    }
    const QString file = folder + "/" + name + ".png";
    QVERIFY2(shot.save(file), qPrintable(file));
}

// A rounded frame in the colour, on a transparent square.
inline QPixmap Drawn(int size, const QColor& colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, size / 16.0));
    painter.setBrush(colour.darker(300));
    painter.drawRoundedRect(QRectF(size * 0.15, size * 0.2, size * 0.7, size * 0.6), size * 0.1, size * 0.1);
    return pixmap;
}

class ShotContent : public BaseDeviceContentView {
public:
    ShotContent(const QString& name, const QString& picture)
    {
        SetTitle(name);
        SetDeviceImage(picture, 3);
    }
};

// A page with a settings column, the common content page and a firmware page.
class ShotPage : public IHXDeviceView {
public:
    ShotPage(std::shared_ptr<IHXDevice> device, int kind, const QColor& colour, const QString& picture)
        : IHXDeviceView(std::move(device), kind), m_colour(colour)
    {
        auto* settings = new QWidget;
        settings->setStyleSheet("background: transparent;");
        SetControlView(settings);
        SetContentView(new ShotContent(GetDeviceName(), picture));
        firmware = new FakeUpgradeView;
        firmware->setStyleSheet("background-color: #222222;");
        SetUpgradeView(firmware.data());
    }
    QPixmap GetDeviceMiniImage() override { return Drawn(48, m_colour); }
    QPixmap GetDeviceImage() override { return Drawn(300, m_colour); }
    QString GetDeviceImagePath() override { return QString(); }
    QPointer<FakeUpgradeView> firmware;

private:
    QColor m_colour;
};

} // namespace shelltest
