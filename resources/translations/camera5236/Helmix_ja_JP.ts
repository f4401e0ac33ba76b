<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>縦画面</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>横画面</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>視野角が65または78のとき、またはHDRがオンのときは縦画面に切り替えられません。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>横画面と縦画面を切り替えるにはカメラの再起動が必要です。続行しますか？</translation>
    </message>
</context>
</TS>
