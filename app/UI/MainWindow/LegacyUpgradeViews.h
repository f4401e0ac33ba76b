#pragma once
// The upgrade dialogs of the camera catalogue's legacy devices, one at a time: the 5240 dialog
// for the 5240 and the 5238, the 5244 dialog, the 5110 dialog, and the 5114 dialog for the 5114
// and the 5116. They sit in the firmware page's holder layout.

class FirmwareUpgradeWrenly;
class FirmwareUpgradeWrenly5114;
class HXFirmwareUpgrade5240;
class HXFirmwareUpgrade5244;
class QBoxLayout;
class QWidget;

class LegacyUpgradeViews {
public:
    // Dialogs are children of parent, laid out in the holder layout.
    explicit LegacyUpgradeViews(QWidget* parent);
    void setHolder(QBoxLayout* holder) { m_holder = holder; }

    // Deletes every dialog made before, then makes the one of the catalogue type (3 to 8);
    // other types leave the holder empty. Returns the new dialog or null.
    QWidget* rebuild(int type);
    // The dialog of a catalogue type (null when none of that type exists).
    QWidget* dialogOf(int type) const;
    // The speakerphones' dialogs (types 5, 7, 8) check for an update at once, when they exist.
    void checkForUpdate(int type);
    void retranslateUi();

    HXFirmwareUpgrade5240* camera5240() const { return m_5240; }
    HXFirmwareUpgrade5240* camera5238() const { return m_5238; }
    HXFirmwareUpgrade5244* videoBar5244() const { return m_5244; }
    FirmwareUpgradeWrenly* speakerphone5110() const { return m_5110; }
    FirmwareUpgradeWrenly5114* speakerphone5114() const { return m_5114; }
    FirmwareUpgradeWrenly5114* speakerphone5116() const { return m_5116; }

private:
    void clear();

    QWidget* m_parent;
    QBoxLayout* m_holder = nullptr;
    HXFirmwareUpgrade5240* m_5240 = nullptr;
    HXFirmwareUpgrade5240* m_5238 = nullptr;
    FirmwareUpgradeWrenly* m_5110 = nullptr;
    HXFirmwareUpgrade5244* m_5244 = nullptr;
    FirmwareUpgradeWrenly5114* m_5114 = nullptr;
    FirmwareUpgradeWrenly5114* m_5116 = nullptr;
};
