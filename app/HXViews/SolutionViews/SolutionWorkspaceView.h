#pragma once
// The desk picture of a workspace's detail page with one hot spot per device category, each the
// typical device of that category. A hot spot asks for its category's devices; the shown
// category's hot spot stays grown. Until the speakerphone or headset category is first shown,
// those two hot spots carry a click guide ("SolutionClickGuide" in user.ini). GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionDeviceModle.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <QVector>

class QLabel;
class SolutionImageView;

class SolutionWorkspaceView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionWorkspaceView(SolutionModle solution, QWidget* parent = nullptr);

    void SelectDeviceCategory(SolutionDeviceModle::DeviceCategory category);

    QLabel* Picture() const { return m_picture; }
    const QVector<SolutionImageView*>& HotSpots() const { return m_hotSpots; }

signals:
    void deviceSelected(SolutionDeviceModle::DeviceCategory category);

public slots:
    void slotSelectEvent(bool selected, SolutionImageView* spot);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVector<SolutionImageView*> m_hotSpots;
    bool m_guideWritten = false;
    QLabel* m_picture = nullptr;
};
