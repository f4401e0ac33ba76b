<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Helmix Connect</source>
        <translation>Helmix Connect</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware Upgrade</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Device SN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Current Version</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>Latest Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Update Content: </source>
        <translation>What&apos;s new: </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Please don&apos;t disconnect the device during the process.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Latest Version      </source>
        <translation>Latest Version</translation>
    </message>
    <message>
        <source>(Current Version    )  </source>
        <translation>(Current Version)</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Upgrade successful.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network connect error!</source>
        <translation>Network connection error!</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>A newly connected device has been detected. </translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>Network error. Please check the network and upgrade the firmware again.</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installation error. Please install the firmware again, or unplug the device, plug it in again and install the firmware then.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Do not disconnect the device or close the app during the update, otherwise the device may be damaged.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>A newly connected device has been detected. Do you want to switch to it?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>Network error. Please check the network and upgrade the firmware again.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installation error. Please install the firmware again, or unplug the device, plug it in again and install the firmware then.</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Upgrade successful.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>A newly connected device has been detected. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Please don&apos;t disconnect the device during the process.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Latest Version: </translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly5114</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Do not disconnect the device or close the app during the update, otherwise the device may be damaged.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>A newly connected device has been detected. Do you want to switch to it?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>Network error. Please check the network and upgrade the firmware again.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installation error. Please install the firmware again, or unplug the device, plug it in again and install the firmware then.</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Upgrade successful.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>A newly connected device has been detected. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Please don&apos;t disconnect the device during the process.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Latest Version: </translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Device error, please re-plug the device!</source>
        <translation>Device error. Please unplug the device and plug it in again.</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5240</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Do not disconnect the device or close the app during the update, otherwise the device may be damaged.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>A newly connected device has been detected. Do you want to switch to it?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Upgrade successful.</translation>
    </message>
    <message>
        <source>Upgrade failed.</source>
        <translation>Upgrade failed.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installation error. Please install the firmware again, or unplug the device, plug it in again and install the firmware then.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>A newly connected device has been detected. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Please don&apos;t disconnect the device during the process.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Latest Version: </translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Network error</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5244</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>Do not disconnect the device or close the app during the update, otherwise the device may be damaged.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Upgrade successful.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>Installation error. Please install the firmware again, or unplug the device, plug it in again and install the firmware then.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>A newly connected device has been detected. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>Please don&apos;t disconnect the device during the process.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Latest Version: </translation>
    </message>
</context>
<context>
    <name>LegacyFirmwareCheck</name>
    <message>
        <source>The update package can&apos;t be checked. Please try again later.</source>
        <translation>The update package can&apos;t be checked. Please try again later.</translation>
    </message>
</context>
</TS>
