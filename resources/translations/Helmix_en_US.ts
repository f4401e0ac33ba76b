<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppGuideViews</name>
    <message>
        <source>View system notification messages to get first access to recommended content and special events.</source>
        <translation>View system notification messages to get first access to recommended content and special events.</translation>
    </message>
    <message>
        <source>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</source>
        <translation>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</translation>
    </message>
    <message>
        <source>Recommend the most suitable product mix for different work scenarios.</source>
        <translation>Recommend the most suitable product mix for different work scenarios.</translation>
    </message>
    <message>
        <source>Click here to view and switch between currently connected devices.</source>
        <translation>Click here to view and switch between currently connected devices.</translation>
    </message>
    <message>
        <source>Click here to view the firmware information and check if there is a new firmware version.</source>
        <translation>Click here to view the firmware information and check if there is a new firmware version.</translation>
    </message>
    <message>
        <source>Click here to switch between image, video, and audio settings.</source>
        <translation>Click here to switch between image, video, and audio settings.</translation>
    </message>
    <message>
        <source>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</source>
        <translation>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</translation>
    </message>
</context>
<context>
    <name>AppUpdate::NoticeDialog</name>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppUpdate::OfferDialog</name>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>A new version of %1 is available!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to install it now?</source>
        <translation>%1 %2 is now available; you have %3. Would you like to install it now?</translation>
    </message>
    <message>
        <source>Release notes:</source>
        <translation>Release notes:</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Install update</translation>
    </message>
    <message>
        <source>Read the release notes</source>
        <translation>Read the release notes</translation>
    </message>
    <message>
        <source>No release notes were provided.</source>
        <translation>No release notes were provided.</translation>
    </message>
</context>
<context>
    <name>AppUpdate::ProgressDialog</name>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>Downloading %1 update...</source>
        <translation>Downloading %1 update...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Verifying the update...</source>
        <translation>Verifying the update...</translation>
    </message>
</context>
<context>
    <name>AppUpdate::UpdateSession</name>
    <message>
        <source>The update check is not set up. Please try again later.</source>
        <translation>The update check is not set up. Please try again later.</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>An error occurred in retrieving update information. Please try again later.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>You&apos;re up to date!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 is currently the newest version available.</translation>
    </message>
    <message>
        <source>The update is not signed correctly and was not installed.</source>
        <translation>The update is not signed correctly and was not installed.</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Please try again later.</source>
        <translation>The update could not be downloaded. Please try again later.</translation>
    </message>
    <message>
        <source>The update was downloaded but no installer could open it.</source>
        <translation>The update was downloaded but no installer could open it.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Update error</translation>
    </message>
</context>
<context>
    <name>AreaSelectWidget</name>
    <message>
        <source>Please select the country where the device will be used</source>
        <translation>Please select the country where the device will be used</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>AsrLicenseView</name>
    <message>
        <source>Usage Agreement</source>
        <translation>Usage Agreement</translation>
    </message>
    <message>
        <source>I have read and understood the terms and want to use the recording function.</source>
        <translation>I have read and understood the terms and want to use the recording function.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Remember my option in the following use</source>
        <translation>Remember my option in the following use</translation>
    </message>
    <message>
        <source>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</source>
        <translation>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</translation>
    </message>
</context>
<context>
    <name>AsrView</name>
    <message>
        <source>My Recordings</source>
        <translation>My Recordings</translation>
    </message>
</context>
<context>
    <name>BaseAppGuideViews</name>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
</context>
<context>
    <name>BaseFirmwareInfoView</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware Info</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>It&apos;s the latest version</translation>
    </message>
    <message>
        <source>For more information</source>
        <translation>More information</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Device SN</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>Restore Factory Settings</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Current Version</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>View All</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>Latest Version</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>Update Successful</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Restore Device</translation>
    </message>
    <message>
        <source>Device reseting will clear all your audio files and initialize all settings,also pairing message maybe lost.</source>
        <translation>Restoring the device deletes all your audio files and resets every setting; the pairing information may be lost too.</translation>
    </message>
    <message>
        <source>Are you sure to reset it?</source>
        <translation>Are you sure you want to restore?</translation>
    </message>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>Restoring the factory settings clears all previous settings. Do you want to continue?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Restoring...</translation>
    </message>
    <message>
        <source>Devices reset finished!</source>
        <translation>Restoring Complete</translation>
    </message>
    <message>
        <source>Devices reset fail!</source>
        <translation>Reset failed. Try again.</translation>
    </message>
</context>
<context>
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Don&apos;t show again.</translation>
    </message>
</context>
<context>
    <name>BeginnerGuidview</name>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Wearing Instructions</source>
        <translation>Wearing Instructions</translation>
    </message>
    <message>
        <source>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</source>
        <translation>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</translation>
    </message>
    <message>
        <source>Audio/Call Control Instructions</source>
        <translation>Audio/Call Control Instructions</translation>
    </message>
    <message>
        <source>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</source>
        <translation>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</translation>
    </message>
    <message>
        <source>Mute Instructions</source>
        <translation>Mute Instructions</translation>
    </message>
    <message>
        <source>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </source>
        <translation>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </translation>
    </message>
    <message>
        <source>Charging Stand Assemble Instructions</source>
        <translation>Charging Stand Assemble Instructions</translation>
    </message>
    <message>
        <source>Slide the upper piece into position to securely assemble the charging stand. </source>
        <translation>Slide the upper piece into position to securely assemble the charging stand. </translation>
    </message>
</context>
<context>
    <name>Camera5236MiniWidget</name>
    <message>
        <source>HDR cannot be turned on when the resolution is 4K.</source>
        <translation>HDR cannot be turned on when the resolution is 4K.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>Face Focus</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI Noise Reduction</translation>
    </message>
    <message>
        <source>Helmix V35 disconnected.</source>
        <translation>Helmix V35 disconnected.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</source>
        <translation>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</translation>
    </message>
    <message>
        <source>The current field of view is at its maximum and you cannot continue to zoom out or shift.</source>
        <translation>The current field of view is at its maximum and you cannot continue to zoom out or shift.</translation>
    </message>
    <message>
        <source>The current field of view is at its minimum and you cannot continue to zoom in.</source>
        <translation>The current field of view is at its minimum and you cannot continue to zoom in.</translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware Info</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation>Connected</translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation>Export All</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>Permanently delete files after exporting.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation>File Export</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>Permanently delete files after exporting.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation>All Audio</translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation>Marker to Marker</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation>Export Type</translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation>File names cannot contain these characters</translation>
    </message>
</context>
<context>
    <name>FileBrowseView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>Media File Location</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation>Sorry, this storage address is unavailable. Please try another one.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation>Sorry, Helmix does not have access to the storage address. Please give access to Helmix or try another one.</translation>
    </message>
</context>
<context>
    <name>HXConfigDevNetworkView</name>
    <message>
        <source>Device Network Configuration</source>
        <translation>Device Network Configuration</translation>
    </message>
    <message>
        <source>Please complete the relevant settings before Network Configuration</source>
        <translation>Please complete the relevant settings before Network Configuration</translation>
    </message>
    <message>
        <source>No network-configured device connection yet</source>
        <translation>No network-configured device connection yet</translation>
    </message>
    <message>
        <source>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</source>
        <translation>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</translation>
    </message>
    <message>
        <source>Helmix device management platform</source>
        <translation>Helmix device management platform</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>Go to Settings</translation>
    </message>
    <message>
        <source>Deployment Type</source>
        <translation>Deployment Type</translation>
    </message>
    <message>
        <source>Public Deployment</source>
        <translation>Public Deployment</translation>
    </message>
    <message>
        <source>Private Deployment</source>
        <translation>Private Deployment</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Network Setup</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>Network abnormality, please try again.</translation>
    </message>
</context>
<context>
    <name>HXControlCenterView</name>
    <message>
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
</context>
<context>
    <name>HXCopyrightDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>Copyright Information</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation>Modified or not</translation>
    </message>
    <message>
        <source>Copyright © 2025 The Helmix developers. All rights reserved.</source>
        <translation>Copyright © 2025 The Helmix developers. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HXCopyrightListItem</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HXDeviceContainerView</name>
    <message>
        <source>Device Setting</source>
        <translation>Device Setting</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>Please connect your device to the computer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Upgrade Now</translation>
    </message>
    <message>
        <source>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</source>
        <translation>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation>This device has no software settings.</translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation>Permission denied, please select another folder.</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</translation>
    </message>
    <message>
        <source>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Upgrade Now</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>A new device has been detected as being connected. Do you want to make a device switch?</translation>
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
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Connect the device to the computer</source>
        <translation>Connect the device to the computer</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>Custom Mode</translation>
    </message>
    <message>
        <source>You can choose the parametes you need</source>
        <translation>You can choose the parametes you need</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>Personal Mode</translation>
    </message>
    <message>
        <source>Suitable for personal entertainment activities, such as video chat, etc.</source>
        <translation>Suitable for personal entertainment activities, such as video chat, etc.</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>Live streamer Mode</translation>
    </message>
    <message>
        <source>Suitable for better live streaming</source>
        <translation>Suitable for better live streaming</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>Conference room Mode</translation>
    </message>
    <message>
        <source>Ideal for traditional meeting rooms</source>
        <translation>Ideal for traditional meeting rooms</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</source>
        <translation>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</source>
        <translation>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>Directional Pick-Up</translation>
    </message>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>Directional pickup can select the angle range of the device microphone pickup</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Device is not available.Device is currently in use by another application.</source>
        <translation>Device is not available.Device is currently in use by another application.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Let us Help?</source>
        <translation>Let us Help?</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>No,thanks</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Thanks for your review!</source>
        <translation>Thanks for your review!</translation>
    </message>
    <message>
        <source>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</source>
        <translation>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware Upgrade</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</translation>
    </message>
    <message>
        <source>(5230)The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</source>
        <translation>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</translation>
    </message>
    <message>
        <source>Fixed Angle</source>
        <translation>Fixed Angle</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>Auto-Frame</translation>
    </message>
    <message>
        <source>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people are in frame.</source>
        <translation>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people in frame.</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>Self-Frame</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>The camera follows the foremost person in the image.</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>Directional Pick-Up</translation>
    </message>
    <message>
        <source>You can choose the parameter configuration you need</source>
        <translation>You can choose the parameter configuration you need</translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HXMessageContentView</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>No message yet</source>
        <translation>No message yet</translation>
    </message>
    <message>
        <source>It&apos;s already in the bottom</source>
        <translation>It&apos;s already in the bottom</translation>
    </message>
</context>
<context>
    <name>HXMessageItemView</name>
    <message>
        <source>Just Now</source>
        <translation>Just Now</translation>
    </message>
    <message>
        <source>%1 mins Ago</source>
        <translation>%1 mins Ago</translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1 hour ago</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 hours ago</translation>
    </message>
</context>
<context>
    <name>HXMessageView</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation>Last network configuration time</translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation>Reconfigure network</translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation>Network not configured</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Network Configuration</translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation>Configuring Network</translation>
    </message>
</context>
<context>
    <name>HXSettingLanguageWidget</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>HXSettingWidget</name>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>In the process of restoring the factory</source>
        <translation>In the process of restoring the factory</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>It&apos;s the latest version</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>Network errors</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Something went wrong, please try again.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Device Network Configuration</source>
        <translation>Device Network Configuration</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Your Privacy Choices</source>
        <translation>Your Privacy Choices</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>Media File Location</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>Copyright Information</translation>
    </message>
</context>
<context>
    <name>HXTipDoublePictureWidget</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>first</source>
        <translation>first</translation>
    </message>
</context>
<context>
    <name>HXTipPicWidget</name>
    <message>
        <source>Let us Help？</source>
        <translation>Let us Help？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>No,thanks</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>HXTipPictureWidget</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>first</source>
        <translation>first</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>HXTipTextWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>HXTipWidgetN</name>
    <message>
        <source>TextLabel123456</source>
        <translation>TextLabel123456</translation>
    </message>
</context>
<context>
    <name>HXUpdateMessageBox</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>HXUserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
</context>
<context>
    <name>HXUserManualViewNew</name>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>Network abnormality, please try again.</translation>
    </message>
    <message>
        <source>We are in the final stages of editing our User Manual. Please check later.</source>
        <translation>We are in the final stages of editing our User Manual. Please check later.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>loading</translation>
    </message>
</context>
<context>
    <name>HelmixConnect</name>
    <message>
        <source>User Agreement</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>Welcome to Helmix</source>
        <translation>Welcome to Helmix</translation>
    </message>
    <message>
        <source>Please click to read the</source>
        <translation>Please click to read the</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>IHXDeviceView</name>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>leave</translation>
    </message>
</context>
<context>
    <name>InviteReviewWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>No,thanks</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
</context>
<context>
    <name>LoginInfWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Account Information</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>Nickname length up to 20 characters</source>
        <translation>Nickname (Up to 20 characters)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Current Password</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Retype New Password</source>
        <translation>Retype New Password</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>The password must be 8-20 characters long and contain uppercase and lowercase letters, numbers, and special characters. Allowed symbols: !@#$%^&amp;*()_-|[{]}/?.&gt;,;:</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>Dear</translation>
    </message>
    <message>
        <source>After account deletion, all of your information on the Tolvar Innovations brand websites/App (including Tolvar, Ombry, Stellin, Kalvo, Helmix, and Miteq) will be erased and you will be unable to sign in.</source>
        <translation>After you delete your account, all of your information on Tolvar  web portals and apps (including Tolvar, Ombry, Stellin, kalvo, Helmix, and Miteq) will be erased. You will be unable to sign in.</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>Add phone number</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>LoginWid</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>sign up</source>
        <translation>sign up</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>The password must be 8-20 characters long and contain uppercase and lowercase letters, numbers, and special characters. Allowed symbols: %1</translation>
    </message>
    <message>
        <source>Region </source>
        <translation>Region </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>America</source>
        <translation>America</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</source>
        <translation>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</translation>
    </message>
    <message>
        <source>Subscribe to the Helmix Newsletter</source>
        <translation>Subscribe to the Helmix Newsletter</translation>
    </message>
    <message>
        <source>Please enter the email account you registered.</source>
        <translation>Please enter the email account you registered.</translation>
    </message>
    <message>
        <source>We &apos; ll send a verification email to your mailbox.</source>
        <translation>We &apos; ll send a verification email to your mailbox.</translation>
    </message>
    <message>
        <source>Retrieve by  phone number&gt;</source>
        <translation>Retrieve by  phone number&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Mail Sent</source>
        <translation>Mail Sent</translation>
    </message>
    <message>
        <source>The link to change your password has been sent to you by email, please check for it.</source>
        <translation>The link to change your password has been sent to you by email, please check for it.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</source>
        <translation>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Select your region</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Please enter your registered phone number, and the verification code that is sent to you.</source>
        <translation>Please enter your registered phone number, and the verification code that is sent to you.</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Phone Number</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <source>Password must be 8-20 characters(letters，numbers，and symbols only)</source>
        <translation>Password must be 8-20 characters(letters，numbers，and symbols only)</translation>
    </message>
    <message>
        <source>Retrieve by email&gt;</source>
        <translation>Retrieve by email&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>China&gt;&gt;</source>
        <translation>China&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>MultiDevSel</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Connect Parleo R14 via a USB cable.</source>
        <translation>Connect Parleo R14 via a USB cable.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Select Device</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>Please connect your device to the computer</translation>
    </message>
</context>
<context>
    <name>OTAFlowFirmwareInfoView</name>
    <message>
        <source>%1 update failed, please do not take the device out of the box and do not disconnect the box from the PC during the update process.</source>
        <translation>%1 update failed. While updating, keep RX, TX1, and TX2 in the case and connected to your computer.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation>Please keep the USB connection stable!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation>Are you sure you want to cancel it?</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>Operation canceled</translation>
    </message>
</context>
<context>
    <name>QTitleBar</name>
    <message>
        <source>New Device Connected</source>
        <translation>New Device Connected</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Device Switch</source>
        <translation>Device Switch</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>Switch to mini mode</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>SimpleFirmwareInfoView</name>
    <message>
        <source>Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we recommend you update them three in a whole.</source>
        <translation>To successfully update, put RX, TX1, and TX2 in the case. </translation>
    </message>
    <message>
        <source>%1 battery is below 20% and cannot be updated</source>
        <translation>%1 battery below 20%. Cannot update.</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and cannot be updated</source>
        <translation>%1 and %2 batteries below 20%. Cannot update.</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and cannot be updated</source>
        <translation>%1, %2, and %3 batteries below 20%. Cannot update.</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and can not reset device.</source>
        <translation>%1 battery below 20%. Cannot reset device. Charge to reset.</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and can not reset device.</source>
        <translation>%1 and %2 batteries below 20%. Cannot reset device. Charge to reset.</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and can not reset device.</source>
        <translation>%1, %2, and %3 batteries below 20%.Cannot reset device. Charge to reset.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Before doing this, you need to stop recording</source>
        <translation>Please stop recording to continue.</translation>
    </message>
    <message>
        <source>Upgrade failed, please unplug the device and upgrade again.</source>
        <translation>Update failed, please unplug the device and upgrade again.</translation>
    </message>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>Do not disconnect the device or close the app during installation, otherwise the device may be damaged.</translation>
    </message>
    <message>
        <source>Firmware download failed. Please check the network and try again.</source>
        <translation>Firmware download failed. Please check the network and try again.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download Failed</translation>
    </message>
</context>
<context>
    <name>SolutionController</name>
    <message>
        <source>Simple Your Workspace</source>
        <translation>Simplify Your Workspace</translation>
    </message>
    <message>
        <source>1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light</source>
        <translation>1. 4-in-1 Video Bar
2. 4-Mic Array
3. Look Great in Any Light</translation>
    </message>
    <message>
        <source>Perfect your professional image</source>
        <translation>Perfect Your Professional Image</translation>
    </message>
    <message>
        <source>1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s</source>
        <translation>1. Shine Bright in Low Light
2. Fit Everyone in Frame
3. Automatically Focuses in 0.35s</translation>
    </message>
    <message>
        <source>2K Stunningly Clear Images</source>
        <translation>2K Stunningly Clear Images</translation>
    </message>
    <message>
        <source>1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is received as far as the picture can be seen</source>
        <translation>1. Look Great in Any Light
2. Built-In Privacy Cover
3. Directional Sound Pick-Up</translation>
    </message>
    <message>
        <source>Plug and Paly Meetings</source>
        <translation>Plug and Play Meetings</translation>
    </message>
    <message>
        <source>1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement</source>
        <translation>1. USB Speakerphone and Hub
2. Plug and Play
3. Smart Voice Enhancement</translation>
    </message>
    <message>
        <source>Flawless Sound and Zero Noise</source>
        <translation>Flawless Sound and Zero Noise</translation>
    </message>
    <message>
        <source>1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google Meet Certifications</source>
        <translation>1. TalkBeacon Technology
2. 4 Mics with 32kHz Sampling
3. Zoom Rooms and Google Meet Certified</translation>
    </message>
    <message>
        <source>Hear and be heard on every call</source>
        <translation>Hear and Be Heard on Every Call</translation>
    </message>
    <message>
        <source>1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable</source>
        <translation>1. 6-Mic Array
2. 24 Hour Call Time
3. Perfectly Portable</translation>
    </message>
    <message>
        <source>1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement</source>
        <translation>1. Plug and Play
2. 4-Mic Array
3. Smart Voice Enhancement</translation>
    </message>
    <message>
        <source>Soundproof Your Meetings</source>
        <translation>Soundproof Your Meetings</translation>
    </message>
    <message>
        <source>1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise cancelling3.Effortless compatibility with leading conferencing platforms</source>
        <translation>1. Soundproof Meetings with NoiseMantle™
2. Stay Focused with Active Noise Cancelling
3. Compatible with Leading Conferencing Platforms</translation>
    </message>
    <message>
        <source>1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with leading conferencing platforms3talk time ensures you re always ready for meetings.</source>
        <translation>1. Soundproof Meetings with NoiseMantle™ Noise Reduction
2. Effortless Compatibility with Leading Conferencing Platforms
3. Always Be Ready for Meetings with a 24-Hour Talk Time</translation>
    </message>
    <message>
        <source>Perfect for You</source>
        <translation>Perfect for You</translation>
    </message>
    <message>
        <source>Great for You</source>
        <translation>Great for You</translation>
    </message>
    <message>
        <source>Maybe for You</source>
        <translation>Maybe for You</translation>
    </message>
    <message>
        <source>Fixed Workspace</source>
        <translation>Fixed Workspace</translation>
    </message>
    <message>
        <source>I work at the same desk every day.</source>
        <translation>I work at the same desk every day.</translation>
    </message>
    <message>
        <source>Flexible Workspace</source>
        <translation>Flexible Workspace</translation>
    </message>
    <message>
        <source>I usually work at a desk, but sometimes I ll work somewhere else.</source>
        <translation>I usually work at a desk, but sometimes I&apos;ll work somewhere else.</translation>
    </message>
    <message>
        <source>The World is My Workspace</source>
        <translation>The World is My Workspace</translation>
    </message>
    <message>
        <source>Bed, sofa, or even at the park. I work wherever I want.</source>
        <translation>Bed, sofa, or even at the park. I work wherever I want.</translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation>Device SN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Current Version</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>Copy Successful</translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation>Device Switch</translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
</context>
<context>
    <name>hxLogin</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Phone number/email</source>
        <translation>Phone number/email</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>The password must be 8-20 characters long and contain uppercase and lowercase letters, numbers, and special characters. Allowed symbols: %1</translation>
    </message>
    <message>
        <source>Please enter your email</source>
        <translation>Please enter your email</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>Invalid email format. Please enter again.</source>
        <translation>Invalid email format. Please enter again.</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>Inconsistent passwords</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>Please check the service agreement</translation>
    </message>
    <message>
        <source>Please check your mailbox to activate your account,and then come back to log in.</source>
        <translation>Please check your mailbox to activate your account,and then come back to log in.</translation>
    </message>
    <message>
        <source>Sign up is successful, go ahead and log in!</source>
        <translation>Sign up is successful, go ahead and log in!</translation>
    </message>
    <message>
        <source>Sign up is fail, please check your network!</source>
        <translation>Sign up is fail, please check your network!</translation>
    </message>
    <message>
        <source>The email has been registered on another Tolvar platform. Please use it to log in directly.</source>
        <translation>The email has been registered on another Tolvar platform. Please use it to log in directly.</translation>
    </message>
    <message>
        <source>Wrong account or password, please try again</source>
        <translation>Wrong account or password, please try again</translation>
    </message>
    <message>
        <source>This mailbox is not registered</source>
        <translation>This mailbox is not registered</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>No Network Detected</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Got It</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>Log Out Success</source>
        <translation>Log Out Success</translation>
    </message>
    <message>
        <source>Activate account</source>
        <translation>Activate account</translation>
    </message>
    <message>
        <source>The email has not been verified. Please check the verification email in your mailbox first.</source>
        <translation>The email has not been verified. Please check the verification email in your mailbox first.</translation>
    </message>
    <message>
        <source>Locked, please try again in 10 minutes</source>
        <translation>Locked, please try again in 10 minutes</translation>
    </message>
    <message>
        <source>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</source>
        <translation>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</translation>
    </message>
    <message>
        <source>Login via verification code</source>
        <translation>Login via verification code</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>Password Login</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>The request failed, please try again later</source>
        <translation>The request failed, please try again later</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s</source>
        <translation>Before signing up,please read and agree to Helmix&apos;s</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Retrieve by email</source>
        <translation>Retrieve by email</translation>
    </message>
    <message>
        <source>Retrieve by  phone number</source>
        <translation>Retrieve by  phone number</translation>
    </message>
    <message>
        <source>Go to register</source>
        <translation>Go to register</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <source>Please enter your phone number or email address</source>
        <translation>Please enter your phone number or email address</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>Please enter the correct format of phone number</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number or email address</source>
        <translation>Please enter the correct format of phone number or email address</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>Please click send and enter the verification code</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>The verification code is wrong/invalid, please re-enter</translation>
    </message>
    <message>
        <source>The phone number is detected not registered, please register before logging in</source>
        <translation>The phone number is detected not registered, please register before logging in</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>Verification code has been sent, please pay attention to check</translation>
    </message>
    <message>
        <source> This  phone number has been registered</source>
        <translation> This  phone number has been registered</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>This phone number is not registered</translation>
    </message>
    <message>
        <source>Please check the box of service agreement</source>
        <translation>Please check the box of service agreement</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>Reset successful</translation>
    </message>
</context>
<context>
    <name>hxLoginInf</name>
    <message>
        <source>Please enter your password</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>Nickname cannot be empty</source>
        <translation>Nickname cannot be empty</translation>
    </message>
    <message>
        <source>Current password is incorrect</source>
        <translation>Current password is incorrect</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>Please enter your new password</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>The password must be 8-20 characters long and contain uppercase and lowercase letters, numbers, and special characters. Allowed symbols: %1</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>Inconsistent passwords</translation>
    </message>
    <message>
        <source>Same as the original password, please re-enter</source>
        <translation>This is your old password. Try a new one.</translation>
    </message>
    <message>
        <source>change password successfully</source>
        <translation>Password changed successfully</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>No Network Detected</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Account?</source>
        <translation>Are you sure you want to delete your account?</translation>
    </message>
    <message>
        <source>Your account information has been deleted.</source>
        <translation>Your account information has been deleted.</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>Dear</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>Add phone number</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>Please enter the correct format</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>Verification code sent</translation>
    </message>
    <message>
        <source>The  phone number has been bound</source>
        <translation>This phone number has been added</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>The verification code is incorrect or invalid. Please try again.</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>Click send and enter your verification code</translation>
    </message>
    <message>
        <source>Bind successfully</source>
        <translation>Added successfully</translation>
    </message>
</context>
<context>
    <name>hxWarningTipsWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No more pop-ups next time</source>
        <translation>Stop future pop-ups</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>panelTipWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>Please check the service agreement</translation>
    </message>
</context>
<context>
    <name>titleWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
</context>
</TS>
