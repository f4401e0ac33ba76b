<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>横屏</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>视场角为65或78，或HDR开启时，无法切换到竖屏模式。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>切换横屏与竖屏需要重启摄像头，确定要继续吗？</translation>
    </message>
</context>
</TS>
