#pragma once
// The camera frame's guides and tips: the scene-mode, field-of-view and pick-up guides, the
// double-picture tip and the HDR, WDR and anti-flicker tips. Each is made hidden over the window
// when first asked for, with the texts the retranslations since the wiring would have given it.

#include "Controls/OnDemandWidget.h"

class HXEventTrackManager;
class HXTipDoublePictureWidget;
class HXTipPictureWidget;
class HXTipTextWidget;
class QWidget;

class HomeFrameGuides {
public:
    HomeFrameGuides(QWidget& window, HXEventTrackManager& eventTrack);

    // Sets up the makers (once; later calls add nothing).
    void wire();
    // Re-applies the texts of the guides made so far and keeps them for those made later.
    // `videoBarDialogMade`: the 5244's upgrade dialog exists (its second page is Self-Frame).
    void retranslate(bool videoBarDialogMade);

    // The side panel's scene-mode and pick-up guides, run modally over the dimmed window.
    void runSceneModeGuide();
    void runPickUpGuide();

    HXTipPictureWidget* sceneModeGuide() const;
    HXTipPictureWidget* fovGuide() const;
    HXTipPictureWidget* pickUpGuide() const;
    HXTipDoublePictureWidget* doublePictureTip() const;
    HXTipTextWidget* hdrTip() const;
    HXTipTextWidget* wdrTip() const;
    HXTipTextWidget* antiFlickerTip() const;

private:
    // The field-of-view guide's pages by the current catalogue type.
    void retranslateFovGuide(bool videoBarDialogMade);
    void retranslateTips();
    void fillFovGuide(HXTipPictureWidget* guide);
    void fillGuides(HXTipPictureWidget* sceneModes, HXTipPictureWidget* pickUp);

    QWidget& m_window;
    HXEventTrackManager& m_eventTrack;
    mutable OnDemandWidget<HXTipPictureWidget> m_sceneModeGuide;
    mutable OnDemandWidget<HXTipPictureWidget> m_fovGuide;
    mutable OnDemandWidget<HXTipPictureWidget> m_pickUpGuide;
    mutable OnDemandWidget<HXTipDoublePictureWidget> m_doublePictureTip;
    mutable OnDemandWidget<HXTipTextWidget> m_hdrTip;
    mutable OnDemandWidget<HXTipTextWidget> m_wdrTip;
    mutable OnDemandWidget<HXTipTextWidget> m_antiFlickerTip;
    // What the retranslations since the wiring gave the guides, for a guide made afterwards.
    bool m_wired = false;
    bool m_retranslated = false;
    int m_fovPages = 3;
    bool m_fov95 = false;
    int m_fovSelfFramePage = 2;
};
