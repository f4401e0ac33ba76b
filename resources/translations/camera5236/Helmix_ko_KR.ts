<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>세로 화면</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>가로 화면</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>시야각이 65 또는 78이거나 HDR이 켜져 있으면 세로 모드로 전환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>가로 모드와 세로 모드를 전환하려면 카메라를 다시 시작해야 합니다. 계속하시겠습니까?</translation>
    </message>
</context>
</TS>
