<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Dongle6160SettingView</name>
    <message>
        <source>Historical Paired Device</source>
        <translation>이전에 페어링한 기기</translation>
    </message>
    <message>
        <source>Mannual input</source>
        <translation>수동 입력</translation>
    </message>
    <message>
        <source>Enter the Serial Number of the device and click Connect to complete pairing.</source>
        <translation>기기 일련번호를 입력하고 연결을 클릭하여 페어링하십시오.</translation>
    </message>
    <message>
        <source>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</source>
        <translation>기기가 페어링 모드인지 확인하십시오. 페어링하려면 동글을 다시 시작해야 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>네트워크 오류입니다. 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>This serial number does not exist. Please try again.</source>
        <translation>존재하지 않는 일련번호입니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Server is temporarily unavailable, please try again later.</source>
        <translation>서버를 일시적으로 사용할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>동글이 올바르게 작동하지 않습니다. 동글을 뽑았다가 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>설정에 실패했습니다. 다시 시도하거나 기기를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>헤드셋 설정은 한 번에 한 기기에서만 변경할 수 있습니다. 다른 기기에서 Helmix 앱 또는 소프트웨어를 닫으십시오.</translation>
    </message>
</context>
</TS>
