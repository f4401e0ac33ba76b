/*
 * Passes the form name to the base dialog and fixes the product id for the object's lifetime.
 */
#include "UI/FirmwareUpgradeWrenly5114.h"

FirmwareUpgradeWrenly5114::FirmwareUpgradeWrenly5114(int productId, QWidget* parent)
    : LegacyUpgradeDialog("FirmwareUpgradeWrenly5114", parent), m_productId(productId)
{
}
