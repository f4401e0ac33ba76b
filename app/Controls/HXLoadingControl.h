#pragma once
// The busy panel: a large spinner, optionally over a status text, on a dark rounded background.
// Owners show it on their window's overlay while they wait.

#include <QSize>
#include <QWidget>

class HXAnimationControl;
class QLabel;

class HXLoadingControl : public QWidget {
    Q_OBJECT
public:
    // The spinner at animationSize with the status text under it (no label when empty); the
    // control's height is fixed at controlSize's height.
    HXLoadingControl(QWidget* parent, const QString& statusText, const QSize& controlSize,
                     const QSize& animationSize);
    HXLoadingControl(QWidget* parent, const QString& statusText, int width, int height,
                     const QSize& animationSize)
        : HXLoadingControl(parent, statusText, QSize(width, height), animationSize)
    {
    }
    // A black width x height panel with an 80 x 80 spinner in its middle.
    HXLoadingControl(int width, int height, QWidget* parent = nullptr);

    HXAnimationControl* Animation() const { return m_animation; }
    QLabel* StatusLabel() const { return m_status; }

private:
    HXAnimationControl* m_animation = nullptr;
    QLabel* m_status = nullptr;
};
