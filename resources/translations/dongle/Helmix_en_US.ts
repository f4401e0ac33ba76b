<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Dongle6160SettingView</name>
    <message>
        <source>Historical Paired Device</source>
        <translation>Historical Paired Devices</translation>
    </message>
    <message>
        <source>Mannual input</source>
        <translation>Manual Input</translation>
    </message>
    <message>
        <source>Enter the Serial Number of the device and click Connect to complete pairing.</source>
        <translation>Enter the device serial number and click Connect to pair.</translation>
    </message>
    <message>
        <source>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</source>
        <translation>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>Network error. Please check your connection.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Something went wrong, please try again.</translation>
    </message>
    <message>
        <source>This serial number does not exist. Please try again.</source>
        <translation>This serial number does not exist. Please try again.</translation>
    </message>
    <message>
        <source>Server is temporarily unavailable, please try again later.</source>
        <translation>Server is temporarily unavailable, please try again later.</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>The dongle is not working correctly. Please unplug the dongle and try again.</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Setup failed. Please try again or restart the device.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>You may only adjust headset settings via one device at a time, please close the Helmix App or software on the other device</translation>
    </message>
</context>
</TS>
