#pragma once
// The record button of the recordings page: a click opens a dark quarter-circle fan with the two
// kinds of recording; picking one closes the fan and announces the kind. While the fan is closed
// only the button itself takes the mouse, the rest of the square lets clicks through.

#include "BackService/AsrBackService/AsrRecordingMode.h"
#include "Controls/HXWidgetBase.h"

class HXButton;
class HXToolButton;

class AsrRecordingButton : public HXWidgetBase {
    Q_OBJECT
public:
    explicit AsrRecordingButton(QWidget* parent = nullptr);

    bool IsOpen() const;
    void RetranslateUi() override;

signals:
    void RecordingButtonPressed(AsrModels::AsrRecordingMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnToggled(bool open);
    void Pick(AsrModels::AsrRecordingMode mode);

    HXButton* m_start = nullptr;
    HXToolButton* m_meeting = nullptr;
    HXToolButton* m_voiceMemo = nullptr;
};
