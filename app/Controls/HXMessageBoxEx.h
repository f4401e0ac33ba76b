#pragma once
// Runs the program's message boxes (BaseMessageBoxEx) modally under the dimmed window they
// belong to and tells which button ended them.

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

class HXMessageBoxEx : public QObject {
    Q_OBJECT
public:
    enum MessageBoxResult { NoButton = 0, No = 1, Yes = 2, OK = 3, Cancel = 4 };
    // buttons: flags as for BaseMessageBox (1 Yes, 2 No, 4 OK, 8 Cancel).
    // Button texts by flag; replaces the default text of that button.
    using ButtonTexts = QMap<int, QString>;
    // Called with the box (null once it is gone) and the pressed button; false keeps the box open.
    using Callback = std::function<bool(QWidget* box, MessageBoxResult result)>;

    // The full form; the others forward to it.
    static MessageBoxResult Exec(QWidget* parent, const QPixmap& icon, int iconWidth, int iconHeight,
                                 const QString& title, const QString& text, const QPixmap& picture,
                                 int pictureWidth, int pictureHeight, QWidget* customWidget, int buttons,
                                 const ButtonTexts& buttonTexts, bool closeButtonVisible,
                                 const Callback& callback);

    static MessageBoxResult Exec(QWidget* parent, const QString& title, const QString& text, int buttons);
    static MessageBoxResult Exec(QWidget* parent, const QString& title, const QString& text, int buttons,
                                 const ButtonTexts& buttonTexts);
    static MessageBoxResult Exec(QWidget* parent, const QString& title, const QString& text,
                                 QWidget* customWidget, int buttons);
    static MessageBoxResult Exec(QWidget* parent, const QString& title, const QString& text,
                                 QWidget* customWidget, int buttons, const ButtonTexts& buttonTexts,
                                 bool closeButtonVisible, const Callback& callback);
    static MessageBoxResult ExecWithPicture(QWidget* parent, const QString& title, const QString& text,
                                            const QPixmap& picture, int pictureWidth, int pictureHeight,
                                            QWidget* customWidget, int buttons,
                                            const ButtonTexts& buttonTexts, bool closeButtonVisible,
                                            const Callback& callback);
    static MessageBoxResult ExecWithIcon(QWidget* parent, const QPixmap& icon, int iconWidth,
                                         int iconHeight, const QString& title, const QString& text,
                                         int buttons);
    static MessageBoxResult ExecWithIcon(QWidget* parent, const QPixmap& icon, int iconWidth,
                                         int iconHeight, const QString& title, const QString& text,
                                         int buttons, const ButtonTexts& buttonTexts);
    static MessageBoxResult ExecWithIcon(QWidget* parent, const QPixmap& icon, int iconWidth,
                                         int iconHeight, const QString& title, QWidget* customWidget,
                                         int buttons, const ButtonTexts& buttonTexts);

private:
    HXMessageBoxEx() = default;
};
