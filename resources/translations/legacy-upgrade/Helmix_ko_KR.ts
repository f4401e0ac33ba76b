<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Helmix Connect</source>
        <translation>Helmix Connect</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>장치 일련번호</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Update Content: </source>
        <translation>업데이트 내용: </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>진행 중에는 장치를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Latest Version      </source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <source>(Current Version    )  </source>
        <translation>(현재 버전)</translation>
    </message>
    <message>
        <source>update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>업그레이드에 성공했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>network connect error!</source>
        <translation>네트워크 연결 오류!</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>새로 연결된 장치가 감지되었습니다. </translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>네트워크 오류입니다. 네트워크를 확인한 후 펌웨어를 다시 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>설치 오류입니다. 펌웨어를 다시 설치하거나 장치를 분리한 후 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>복사되었습니다</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>업데이트 중에는 장치를 분리하거나 앱을 닫지 마십시오. 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>새로 연결된 장치가 감지되었습니다. 장치를 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>네트워크 오류입니다. 네트워크를 확인한 후 펌웨어를 다시 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>설치 오류입니다. 펌웨어를 다시 설치하거나 장치를 분리한 후 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>업그레이드에 성공했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>새로 연결된 장치가 감지되었습니다. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>진행 중에는 장치를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>최신 버전: </translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>복사되었습니다</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly5114</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>업데이트 중에는 장치를 분리하거나 앱을 닫지 마십시오. 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>새로 연결된 장치가 감지되었습니다. 장치를 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>네트워크 오류입니다. 네트워크를 확인한 후 펌웨어를 다시 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>설치 오류입니다. 펌웨어를 다시 설치하거나 장치를 분리한 후 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>업그레이드에 성공했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>새로 연결된 장치가 감지되었습니다. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>진행 중에는 장치를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>최신 버전: </translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>복사되었습니다</translation>
    </message>
    <message>
        <source>Device error, please re-plug the device!</source>
        <translation>장치 오류입니다. 장치를 다시 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5240</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>업데이트 중에는 장치를 분리하거나 앱을 닫지 마십시오. 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>새로 연결된 장치가 감지되었습니다. 장치를 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>업그레이드에 성공했습니다.</translation>
    </message>
    <message>
        <source>Upgrade failed.</source>
        <translation>업그레이드에 실패했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>설치 오류입니다. 펌웨어를 다시 설치하거나 장치를 분리한 후 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>새로 연결된 장치가 감지되었습니다. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>진행 중에는 장치를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>최신 버전: </translation>
    </message>
    <message>
        <source>network error</source>
        <translation>네트워크 오류</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5244</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>업데이트 중에는 장치를 분리하거나 앱을 닫지 마십시오. 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>업그레이드에 성공했습니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>설치 오류입니다. 펌웨어를 다시 설치하거나 장치를 분리한 후 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>새로 연결된 장치가 감지되었습니다. </translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>진행 중에는 장치를 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>LegacyFirmwareCheck</name>
    <message>
        <source>The update package can&apos;t be checked. Please try again later.</source>
        <translation>업데이트 패키지를 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
</TS>
