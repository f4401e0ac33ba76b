/*
 * Keeps at most one legacy upgrade dialog alive and routes calls to it by catalogue type. Each
 * rebuild first clears the old dialog, then stores the new one in the member for its type, so the
 * other members stay null. The lookups, update checks and retranslation rely on those nulls to
 * find the live dialog.
 */
#include "UI/MainWindow/LegacyUpgradeViews.h"

#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly5114.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"

#include <QBoxLayout>
#include <QDebug>

LegacyUpgradeViews::LegacyUpgradeViews(QWidget* parent) : m_parent(parent) {}

void LegacyUpgradeViews::clear()
{
    QWidget* dialogs[] = {m_5240, m_5238, m_5110, m_5244, m_5114, m_5116};
    for (QWidget* dialog : dialogs) {
        if (!dialog)
            continue;
        if (m_holder)
            m_holder->removeWidget(dialog);
        // Deletion is immediate, so a rebuild must not be started from inside the dialog's own
        // handlers.
        delete dialog;
    }
    // The deleted dialog's member would dangle otherwise, and the null tests in the other methods
    // would pass for it.
    m_5240 = m_5238 = nullptr;
    m_5110 = nullptr;
    m_5244 = nullptr;
    m_5114 = m_5116 = nullptr;
}

QWidget* LegacyUpgradeViews::rebuild(int type)
{
    clear();
    QWidget* dialog = nullptr;
    switch (type) {
    case 3:
        dialog = m_5240 = new HXFirmwareUpgrade5240(m_parent);
        break;
    case 4:
        qDebug().noquote() << "5238 ota";
        dialog = m_5238 = new HXFirmwareUpgrade5240(m_parent);
        qDebug().noquote() << "5238 ota 2";
        break;
    case 5:
        dialog = m_5110 = new FirmwareUpgradeWrenly(m_parent);
        break;
    case 6:
        dialog = m_5244 = new HXFirmwareUpgrade5244(m_parent);
        break;
    case 7:
        dialog = m_5114 = new FirmwareUpgradeWrenly5114(0x5114, m_parent);
        break;
    case 8:
        dialog = m_5116 = new FirmwareUpgradeWrenly5114(0x5116, m_parent);
        break;
    default:
        return nullptr;
    }
    // Without a holder the dialog is still made, but only as a child of the parent, in no layout.
    if (m_holder)
        m_holder->addWidget(dialog);
    if (type == 4)
        qDebug().noquote() << "5238 ota 3";
    return dialog;
}

QWidget* LegacyUpgradeViews::dialogOf(int type) const
{
    switch (type) {
    case 3: return m_5240;
    case 4: return m_5238;
    case 5: return m_5110;
    case 6: return m_5244;
    case 7: return m_5114;
    case 8: return m_5116;
    default: return nullptr;
    }
}

void LegacyUpgradeViews::checkForUpdate(int type)
{
    // Types 3, 4 and 6 fall through without effect.
    if (type == 5 && m_5110)
        m_5110->startToCheckUpdate(false);
    else if (type == 7 && m_5114)
        m_5114->startToCheckUpdate(false);
    else if (type == 8 && m_5116)
        m_5116->startToCheckUpdate(false);
}

void LegacyUpgradeViews::retranslateUi()
{
    if (m_5240)
        m_5240->retranslateUi();
    if (m_5238)
        m_5238->retranslateUi();
    if (m_5110)
        m_5110->retranslateUi();
    if (m_5244)
        m_5244->retranslateUi();
    if (m_5114)
        m_5114->retranslateUi();
    if (m_5116)
        m_5116->retranslateUi();
}
