#pragma once
// A dark invitation dialog with a text, a picture, two answer buttons and a close button; the
// user drags it by any free spot. Each button emits its signal and then closes the dialog.

#include "Controls/framelessWid.h"

#include <QString>

#include <memory>

class HXTipPicWid : public framelessWid {
    Q_OBJECT
public:
    explicit HXTipPicWid(QWidget* parent = nullptr);
    ~HXTipPicWid() override;

    void setText(const QString& text);
    // The picture stretched over the 129 x 141 picture label.
    void setPicture(const QString& path);
    // Each button is as wide as its text plus 48 px, at least 180 px, and 48 px high.
    void setButtonTexts(const QString& leftText, const QString& rightText);
    void setCloseButtonVisible(bool visible);

signals:
    void s_clickedLBtn();
    void s_clickedRBtn();
    void s_closeBtn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The picture's sheet is set when the dialog shows: a hidden dialog holds no decoded picture.
    void applyPicture();

    struct Form;
    std::unique_ptr<Form> m_form;
    QString m_picture;
    QString m_pictureApplied;
};
