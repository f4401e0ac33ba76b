<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>vertical screen</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>horizontal screen</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>The camera needs to be restarted to switch between horizontal and vertical mode. Are you sure you want to do this?</translation>
    </message>
</context>
</TS>
