<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>直式畫面</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>橫式畫面</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>視角為65或78，或HDR開啟時，無法切換為直式模式。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>切換橫式與直式畫面需要重新啟動攝影機，確定要繼續嗎？</translation>
    </message>
</context>
</TS>
