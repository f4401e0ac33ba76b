#pragma once
// Checks of a page on screen: texts the layout cuts, and texts still in English; where the
// pictures go.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace screenshots {

// <build>/screenshots/<folder>/<name>.png, the folder made.
inline QString ShotPath(const QString& folder, const QString& name)
{
    const QString path = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/" + folder;
    QDir().mkpath(path);
    return path + "/" + name + ".png";
}

// Shown labels and buttons whose text gets less room than it needs, or that stick out of the
// area (rows of a scrolling list below its viewport excepted).
inline QStringList CutTexts(QWidget* area)
{
    QStringList cut;
    for (QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QMargins margins = label->contentsMargins();
        const int room = label->width() - 2 * label->margin() - margins.left() - margins.right();
        bool fits = true;
        if (label->wordWrap())
            fits = label->heightForWidth(label->width()) <= label->height();
        else if (Qt::mightBeRichText(label->text()))
            fits = label->width() >= label->sizeHint().width();
        else
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                fits = fits && room >= label->fontMetrics().horizontalAdvance(line.trimmed());
        bool scrolled = false;
        for (QWidget* up = label->parentWidget(); up && up != area; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
        const QRect rect(label->mapTo(area, QPoint(0, 0)), label->size());
        if (!fits || (!scrolled && !area->rect().contains(rect)))
            cut.append(QStringLiteral("%1: \"%2\" (%3x%4)")
                           .arg(label->objectName(), label->text())
                           .arg(label->width())
                           .arg(label->height()));
    }
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().trimmed().isEmpty())
            continue;
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(QStringLiteral("%1: \"%2\" (%3)").arg(button->objectName(), button->text()).arg(button->width()));
    }
    return cut;
}

// Shown labels and buttons that read exactly one of the texts.
inline QStringList TextsAmong(QWidget* area, const QStringList& texts)
{
    QStringList found;
    for (QLabel* label : area->findChildren<QLabel*>())
        if (label->isVisible() && texts.contains(label->text().trimmed()))
            found.append(label->objectName() + ": " + label->text());
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>())
        if (button->isVisible() && texts.contains(button->text().trimmed()))
            found.append(button->objectName() + ": " + button->text());
    return found;
}

} // namespace screenshots
