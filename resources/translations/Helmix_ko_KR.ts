<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AppGuideViews</name>
    <message>
        <source>View system notification messages to get first access to recommended content and special events.</source>
        <translation>시스템 알림 메시지를 확인하여 추천 콘텐츠와 특별 이벤트를 가장 먼저 받아 보세요.</translation>
    </message>
    <message>
        <source>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</source>
        <translation>도움말 모듈에서 제품 FAQ를 보고, 피드백을 남기거나 온라인으로 고객 서비스에 문의할 수 있습니다.</translation>
    </message>
    <message>
        <source>Recommend the most suitable product mix for different work scenarios.</source>
        <translation>다양한 업무 환경에 가장 적합한 제품 조합을 추천합니다.</translation>
    </message>
    <message>
        <source>Click here to view and switch between currently connected devices.</source>
        <translation>여기를 클릭하여 현재 연결된 장치를 보고 전환하세요.</translation>
    </message>
    <message>
        <source>Click here to view the firmware information and check if there is a new firmware version.</source>
        <translation>여기를 클릭하여 펌웨어 정보를 보고 새 펌웨어 버전이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Click here to switch between image, video, and audio settings.</source>
        <translation>여기를 클릭하여 이미지, 비디오, 오디오 설정 간에 전환하세요.</translation>
    </message>
    <message>
        <source>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</source>
        <translation>타사 회의 또는 라이브 방송 소프트웨어를 사용할 때 Helmix App 창을 미니 모드로 전환하여 장치 설정을 빠르게 조정할 수 있습니다. (이 기능은 현재 Helmix V35만 지원합니다)</translation>
    </message>
</context>
<context>
    <name>AppUpdate::NoticeDialog</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AppUpdate::OfferDialog</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1의 새 버전을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to install it now?</source>
        <translation>%1 %2을(를) 사용할 수 있습니다. 현재 버전은 %3입니다. 지금 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Release notes:</source>
        <translation>릴리스 노트:</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Read the release notes</source>
        <translation>릴리스 노트 읽기</translation>
    </message>
    <message>
        <source>No release notes were provided.</source>
        <translation>릴리스 노트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppUpdate::ProgressDialog</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트를 확인하는 중...</translation>
    </message>
    <message>
        <source>Downloading %1 update...</source>
        <translation>%1 업데이트를 다운로드하는 중...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Verifying the update...</source>
        <translation>업데이트를 확인하는 중...</translation>
    </message>
</context>
<context>
    <name>AppUpdate::UpdateSession</name>
    <message>
        <source>The update check is not set up. Please try again later.</source>
        <translation>업데이트 확인이 설정되지 않았습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>업데이트 정보를 가져오는 중 오류가 발생했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2이(가) 현재 최신 버전입니다.</translation>
    </message>
    <message>
        <source>The update is not signed correctly and was not installed.</source>
        <translation>업데이트의 서명이 올바르지 않아 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Please try again later.</source>
        <translation>업데이트를 다운로드할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The update was downloaded but no installer could open it.</source>
        <translation>업데이트를 다운로드했지만 열 수 있는 설치 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>업데이트 오류</translation>
    </message>
</context>
<context>
    <name>AreaSelectWidget</name>
    <message>
        <source>Please select the country where the device will be used</source>
        <translation>기기를 사용할 국가를 선택해 주세요</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>AsrLicenseView</name>
    <message>
        <source>Usage Agreement</source>
        <translation>사용 약관</translation>
    </message>
    <message>
        <source>I have read and understood the terms and want to use the recording function.</source>
        <translation>약관을 읽고 이해했으며 녹음 기능을 사용하겠습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remember my option in the following use</source>
        <translation>다음 사용 시에도 내 선택 기억하기</translation>
    </message>
    <message>
        <source>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</source>
        <translation>모든 사용자 데이터에 대한 책임과, 대화를 녹음하거나 플랫폼을 통해 또는 플랫폼에 사용자 데이터를 제출하기 전에 필요한 모든 고지를 하고 필요한 모든 동의를 얻을 책임은 Tolvar가 아닌 사용자에게 전적으로 있습니다. 사용자는 사용자가 소유하지 않은 데이터나 녹음, 제출, 업로드, 이메일 전송, 전송 또는 기타 방법으로 제공하는 데 필요한 모든 권한이 없는 데이터를 플랫폼을 통해 녹음, 제출, 업로드, 이메일 전송, 전송하거나 기타 방법으로 제공해서는 안 됩니다.</translation>
    </message>
</context>
<context>
    <name>AsrView</name>
    <message>
        <source>My Recordings</source>
        <translation>내 녹음</translation>
    </message>
</context>
<context>
    <name>BaseAppGuideViews</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
</context>
<context>
    <name>BaseFirmwareInfoView</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>For more information</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>복사되었습니다</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>장치 SN</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>장치 초기화</translation>
    </message>
    <message>
        <source>Device reseting will clear all your audio files and initialize all settings,also pairing message maybe lost.</source>
        <translation>초기화하면 모든 오디오 파일이 삭제되고 모든 설정이 초기화되며, 페어링 정보도 사라질 수 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure to reset it?</source>
        <translation>초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>공장 초기화를 하면 이전 설정이 모두 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>초기화 중...</translation>
    </message>
    <message>
        <source>Devices reset finished!</source>
        <translation>초기화 완료</translation>
    </message>
    <message>
        <source>Devices reset fail!</source>
        <translation>초기화하지 못했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>다시 표시하지 않음.</translation>
    </message>
</context>
<context>
    <name>BeginnerGuidview</name>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Wearing Instructions</source>
        <translation>착용 방법</translation>
    </message>
    <message>
        <source>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</source>
        <translation>헤드밴드를 원하는 대로 조절하세요. 통화할 때는 마이크 붐을 끝까지 내려 주세요. 헤드셋은 마이크 붐을 어느 쪽에 두고도 착용할 수 있습니다. 한쪽에서 다른 쪽으로 바꿀 때는 마이크 붐을 끝까지 내려 입 쪽으로 향하게 해야 볼륨 방향과 사운드 채널이 그에 맞게 조정됩니다.</translation>
    </message>
    <message>
        <source>Audio/Call Control Instructions</source>
        <translation>오디오/통화 제어 방법</translation>
    </message>
    <message>
        <source>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</source>
        <translation>참고: 버튼은 연속으로 회전할 수 없습니다. 버튼을 한 번 돌릴 때마다 볼륨이 한 단계씩 올라가거나 내려갑니다. 볼륨을 연속으로 올리거나 내리려면 버튼을 돌린 상태로 유지하세요.</translation>
    </message>
    <message>
        <source>Mute Instructions</source>
        <translation>음소거 방법</translation>
    </message>
    <message>
        <source>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </source>
        <translation>헤드셋을 음소거하는 방법은 세 가지입니다. 음소거 버튼을 누르거나, 마이크 붐이 있는 이어피스를 2초 동안 바깥쪽으로 돌리거나, 마이크 붐을 들어 올리세요.</translation>
    </message>
    <message>
        <source>Charging Stand Assemble Instructions</source>
        <translation>충전 거치대 조립 방법</translation>
    </message>
    <message>
        <source>Slide the upper piece into position to securely assemble the charging stand. </source>
        <translation>위쪽 부품을 제자리로 밀어 넣어 충전 거치대를 단단히 조립하세요.</translation>
    </message>
</context>
<context>
    <name>Camera5236MiniWidget</name>
    <message>
        <source>HDR cannot be turned on when the resolution is 4K.</source>
        <translation>해상도가 4K일 때는 HDR을 켤 수 없습니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>얼굴 초점</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI 소음 감소</translation>
    </message>
    <message>
        <source>Helmix V35 disconnected.</source>
        <translation>Helmix V35 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</source>
        <translation>현재 시야가 Solo-Frame으로 선택되어 있어 각도 미세 조정 모드로 조정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The current field of view is at its maximum and you cannot continue to zoom out or shift.</source>
        <translation>현재 시야가 최대이므로 더 이상 축소하거나 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>The current field of view is at its minimum and you cannot continue to zoom in.</source>
        <translation>현재 시야가 최소이므로 더 이상 확대할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>사용 설명서</translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation>연결됨</translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>내보낸 후 송신기의 파일을 삭제합니다. 삭제한 오디오 파일은 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>내보낸 후 송신기의 파일을 삭제합니다. 삭제한 오디오 파일은 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation>전체 오디오</translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation>마커 간</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation>내보내기 범위</translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation>파일 이름에는 다음 문자를 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>FileBrowseView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>미디어 파일 위치</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation>이 저장 위치는 사용할 수 없습니다. 다른 위치를 선택해 주세요.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation>Helmix가 이 저장 위치에 접근할 수 없습니다. Helmix에 접근 권한을 주거나 다른 위치를 선택해 주세요.</translation>
    </message>
</context>
<context>
    <name>HXConfigDevNetworkView</name>
    <message>
        <source>Device Network Configuration</source>
        <translation>기기 네트워크 구성</translation>
    </message>
    <message>
        <source>Please complete the relevant settings before Network Configuration</source>
        <translation>네트워크 구성 전에 관련 설정을 완료해 주세요</translation>
    </message>
    <message>
        <source>No network-configured device connection yet</source>
        <translation>아직 네트워크 구성 가능한 기기가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</source>
        <translation>기업 사용자로서 네트워크 가능 기기를 %1에 연결하려면 먼저 기기 네트워크 구성을 진행하여 서버 인증을 완료해 주세요. 필요하지 않다면 이 작업은 건너뛰어도 됩니다.</translation>
    </message>
    <message>
        <source>Helmix device management platform</source>
        <translation>Helmix 기기 관리 플랫폼</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>설정으로 이동</translation>
    </message>
    <message>
        <source>Deployment Type</source>
        <translation>배포 방식</translation>
    </message>
    <message>
        <source>Public Deployment</source>
        <translation>퍼블릭 배포</translation>
    </message>
    <message>
        <source>Private Deployment</source>
        <translation>프라이빗 배포</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>데이터를 보호하고 현지 법률을 준수하기 위해 현재 거주 중인 지역을 선택해 주세요.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>네트워크에 이상이 있습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>HXControlCenterView</name>
    <message>
        <source>Transcribe</source>
        <translation>텍스트 변환</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>솔루션</translation>
    </message>
</context>
<context>
    <name>HXCopyrightDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>저작권 정보</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation>수정 여부</translation>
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
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>HXDeviceContainerView</name>
    <message>
        <source>Device Setting</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>장치를 컴퓨터에 연결하십시오</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</source>
        <translation>RX와 TX의 펌웨어 버전이 일치하지 않아 일부 기능이 정상적으로 작동하지 않을 수 있습니다. RX와 TX를 동일한 최신 버전으로 업데이트하는 것이 좋습니다.</translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation>이 기기에는 소프트웨어 설정 기능이 없습니다</translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation>접근이 거부되었습니다. 다른 폴더를 선택해 주세요</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Firmware version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>현재 버전에서는 HDR을 사용할 수 없습니다. 이 기능을 사용하려면 최신 펌웨어로 업데이트하세요.</translation>
    </message>
    <message>
        <source>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>현재 버전에서는 깜박임 방지를 사용할 수 없습니다. 이 기능을 사용하려면 최신 펌웨어로 업데이트하세요.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>새 기기 연결이 감지되었습니다. 기기를 전환하시겠습니까?</translation>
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
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Connect the device to the computer</source>
        <translation>기기를 컴퓨터에 연결하세요</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>사용자 지정 모드</translation>
    </message>
    <message>
        <source>You can choose the parametes you need</source>
        <translation>필요한 매개변수를 선택할 수 있습니다</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>개인 모드</translation>
    </message>
    <message>
        <source>Suitable for personal entertainment activities, such as video chat, etc.</source>
        <translation>화상 채팅 등 개인 엔터테인먼트 활동에 적합합니다</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>라이브 스트리머 모드</translation>
    </message>
    <message>
        <source>Suitable for better live streaming</source>
        <translation>더 나은 라이브 스트리밍에 적합합니다</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>회의실 모드</translation>
    </message>
    <message>
        <source>Ideal for traditional meeting rooms</source>
        <translation>일반 회의실에 적합합니다</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</source>
        <translation>HDR은 이미지에서 가장 밝은 부분과 가장 어두운 부분의 대비를 말합니다. 기존 SDR TV보다 더 밝은 흰색과 더 어두운 검은색을 볼 수 있습니다. 참고: HDR을 켜면 FPS가 자동으로 30으로 조정됩니다.</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</source>
        <translation>WDR은 이미지 일부가 더 밝거나 어두워도 가장 좋은 조명으로 보이게 합니다. 역광에서도 밝고 선명하게 보입니다. 참고: 대비가 큰 환경에서 사용을 권장합니다.</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>깜빡임 방지</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>형광등이나 LED 화면 조명 같은 인공 조명 환경에서 녹화 영상의 깜빡임을 줄여 줍니다. 깜빡임을 피하려면 50Hz 또는 60Hz를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>지향성 수음</translation>
    </message>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>지향성 수음은 장치 마이크가 소리를 받는 각도 범위를 선택할 수 있습니다</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Device is not available.Device is currently in use by another application.</source>
        <translation>장치를 사용할 수 없습니다. 다른 애플리케이션에서 장치를 사용 중입니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Let us Help?</source>
        <translation>도와드릴까요?</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>아니요, 괜찮습니다</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Thanks for your review!</source>
        <translation>리뷰해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</source>
        <translation>카메라가 다른 애플리케이션에서 사용 중일 수 있습니다. 타사 애플리케이션을 사용 중인 경우 화면이 올바르게 표시되도록 먼저 카메라를 사용 중인 타사 애플리케이션을 닫은 후 Helmix를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>솔루션</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>시야각(FoV)은 카메라가 한순간에 볼 수 있는 전체 영역입니다. 최대 시야각은 95°입니다.</translation>
    </message>
    <message>
        <source>(5230)The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</source>
        <translation>시야각(FoV)은 카메라가 한순간에 볼 수 있는 전체 영역입니다. 최대 시야각은 115°입니다.</translation>
    </message>
    <message>
        <source>Fixed Angle</source>
        <translation>고정 각도</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>자동 프레이밍</translation>
    </message>
    <message>
        <source>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people are in frame.</source>
        <translation>혼자이든 여러 사람이 함께 있든 카메라가 항상 화면 안에 담아 주므로 자유롭게 움직이며 말할 수 있습니다.</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>셀프 프레이밍</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>카메라가 화면에서 가장 앞에 있는 사람을 따라갑니다.</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>지향성 수음</translation>
    </message>
    <message>
        <source>You can choose the parameter configuration you need</source>
        <translation>필요한 매개변수 구성을 선택할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>HXMessageContentView</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>No message yet</source>
        <translation>아직 메시지가 없습니다</translation>
    </message>
    <message>
        <source>It&apos;s already in the bottom</source>
        <translation>마지막 메시지입니다</translation>
    </message>
</context>
<context>
    <name>HXMessageItemView</name>
    <message>
        <source>Just Now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>%1 mins Ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1시간 전</translation>
    </message>
</context>
<context>
    <name>HXMessageView</name>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>주요</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation>마지막 네트워크 구성 시간</translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation>네트워크 다시 구성</translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation>네트워크가 구성되지 않음</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation>네트워크 구성 중</translation>
    </message>
</context>
<context>
    <name>HXSettingLanguageWidget</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>HXSettingWidget</name>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>공장 설정으로 복원하면 이전 설정이 모두 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>In the process of restoring the factory</source>
        <translation>공장 설정으로 복원하는 중</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Device Network Configuration</source>
        <translation>기기 네트워크 구성</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>공장 설정 복원</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Your Privacy Choices</source>
        <translation>개인정보 보호 선택</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>미디어 파일 위치</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>저작권 정보</translation>
    </message>
</context>
<context>
    <name>HXTipDoublePictureWidget</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipPicWidget</name>
    <message>
        <source>Let us Help？</source>
        <translation>도와드릴까요?</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>괜찮습니다</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
</context>
<context>
    <name>HXTipPictureWidget</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipTextWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipWidgetN</name>
    <message>
        <source>TextLabel123456</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXUpdateMessageBox</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>HXUserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>사용 설명서</translation>
    </message>
</context>
<context>
    <name>HXUserManualViewNew</name>
    <message>
        <source>User Manual</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>네트워크에 이상이 있습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>We are in the final stages of editing our User Manual. Please check later.</source>
        <translation>사용 설명서를 마무리하는 중입니다. 나중에 다시 확인해 주세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>HelmixConnect</name>
    <message>
        <source>User Agreement</source>
        <translation>사용자 동의</translation>
    </message>
    <message>
        <source>Welcome to Helmix</source>
        <translation>Helmix에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Please click to read the</source>
        <translation>클릭하여 읽어 주세요:</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>and</source>
        <translation>및</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
</context>
<context>
    <name>IHXDeviceView</name>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>설치 중에는 장치를 분리하거나 앱을 닫지 마세요. 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>나가기</translation>
    </message>
</context>
<context>
    <name>InviteReviewWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>괜찮습니다</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
</context>
<context>
    <name>LoginInfWid</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>닉네임</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Nickname length up to 20 characters</source>
        <translation>닉네임(최대 20자)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Retype New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>비밀번호는 8~20자여야 하며 영문 대문자, 소문자, 숫자, 특수 문자를 모두 포함해야 합니다. 사용 가능한 기호: !@#$%^&amp;*()_-|[{]}/?.&gt;,;:</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>안녕하세요</translation>
    </message>
    <message>
        <source>After account deletion, all of your information on the Tolvar Innovations brand websites/App (including Tolvar, Ombry, Stellin, Kalvo, Helmix, and Miteq) will be erased and you will be unable to sign in.</source>
        <translation>계정을 삭제하면 Tolvar 웹 포털 및 앱(Tolvar, Ombry, Stellin, Kalvo, Helmix, Miteq 포함)에 있는 모든 정보가 삭제되며 더 이상 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>전화번호 추가</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>LoginWid</name>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>가입하기</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>sign up</source>
        <translation>가입하기</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>비밀번호는 8~20자이며 영문 대문자, 소문자, 숫자, 특수 문자를 모두 포함해야 합니다. 사용 가능한 기호: %1</translation>
    </message>
    <message>
        <source>Region </source>
        <translation>지역 </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>America</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</source>
        <translation>가입하기 전에 Helmix의 이용 약관 및 개인정보 처리방침을 읽고 동의해 주세요</translation>
    </message>
    <message>
        <source>Subscribe to the Helmix Newsletter</source>
        <translation>Helmix 뉴스레터 구독</translation>
    </message>
    <message>
        <source>Please enter the email account you registered.</source>
        <translation>가입한 이메일 계정을 입력하세요.</translation>
    </message>
    <message>
        <source>We &apos; ll send a verification email to your mailbox.</source>
        <translation>인증 이메일을 보내 드립니다.</translation>
    </message>
    <message>
        <source>Retrieve by  phone number&gt;</source>
        <translation>전화번호로 찾기&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Mail Sent</source>
        <translation>메일 발송 완료</translation>
    </message>
    <message>
        <source>The link to change your password has been sent to you by email, please check for it.</source>
        <translation>비밀번호 변경 링크를 이메일로 보냈습니다. 확인해 주세요.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</source>
        <translation>Helmix는 해당 국가의 개인정보 보호법에 따라 개인정보를 저장하고 관리합니다. 선택한 지역이 기기를 사용하는 지역과 같은지 확인하세요.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>지역을 선택하세요</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Please enter your registered phone number, and the verification code that is sent to you.</source>
        <translation>가입한 전화번호와 전송된 인증 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>인증 코드</translation>
    </message>
    <message>
        <source>Password must be 8-20 characters(letters，numbers，and symbols only)</source>
        <translation>비밀번호는 8~20자(영문, 숫자, 기호만)여야 합니다</translation>
    </message>
    <message>
        <source>Retrieve by email&gt;</source>
        <translation>이메일로 찾기&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>China&gt;&gt;</source>
        <translation>중국&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>MultiDevSel</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Connect Parleo R14 via a USB cable.</source>
        <translation>USB 케이블로 Parleo R14를 연결하세요.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>기기를 컴퓨터에 연결하세요</translation>
    </message>
</context>
<context>
    <name>OTAFlowFirmwareInfoView</name>
    <message>
        <source>%1 update failed, please do not take the device out of the box and do not disconnect the box from the PC during the update process.</source>
        <translation>%1 업데이트에 실패했습니다. 업데이트하는 동안 RX, TX1, TX2를 케이스에 넣고 컴퓨터에 연결된 상태로 두세요.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation>USB 연결을 유지해 주세요!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation>정말 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>작업이 취소되었습니다</translation>
    </message>
</context>
<context>
    <name>QTitleBar</name>
    <message>
        <source>New Device Connected</source>
        <translation>새 기기가 연결됨</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Device Switch</source>
        <translation>기기 전환</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>미니 모드로 전환</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>SimpleFirmwareInfoView</name>
    <message>
        <source>Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we recommend you update them three in a whole.</source>
        <translation>업데이트하려면 RX, TX1, TX2를 케이스에 넣으세요.</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and cannot be updated</source>
        <translation>%1 배터리가 20% 미만이라 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and cannot be updated</source>
        <translation>%1, %2 배터리가 20% 미만이라 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and cannot be updated</source>
        <translation>%1, %2, %3 배터리가 20% 미만이라 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and can not reset device.</source>
        <translation>%1 배터리가 20% 미만이라 초기화할 수 없습니다. 충전 후 초기화하세요.</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and can not reset device.</source>
        <translation>%1, %2 배터리가 20% 미만이라 초기화할 수 없습니다. 충전 후 초기화하세요.</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and can not reset device.</source>
        <translation>%1, %2, %3 배터리가 20% 미만이라 초기화할 수 없습니다. 충전 후 초기화하세요.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Before doing this, you need to stop recording</source>
        <translation>계속하려면 녹음을 중지하세요.</translation>
    </message>
    <message>
        <source>Upgrade failed, please unplug the device and upgrade again.</source>
        <translation>업데이트에 실패했습니다. 장치를 분리한 후 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>설치 중에는 장치를 분리하거나 앱을 닫지 마세요. 장치가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Firmware download failed. Please check the network and try again.</source>
        <translation>펌웨어를 다운로드하지 못했습니다. 네트워크를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
</context>
<context>
    <name>SolutionController</name>
    <message>
        <source>Simple Your Workspace</source>
        <translation>작업 공간을 간편하게</translation>
    </message>
    <message>
        <source>1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light</source>
        <translation>1. 4-in-1 비디오 바
2. 4 마이크 어레이
3. 어떤 조명에서도 선명하게</translation>
    </message>
    <message>
        <source>Perfect your professional image</source>
        <translation>전문가다운 모습을 완벽하게</translation>
    </message>
    <message>
        <source>1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s</source>
        <translation>1. 어두운 곳에서도 밝게
2. 모두를 한 화면에
3. 0.35초 자동 초점</translation>
    </message>
    <message>
        <source>2K Stunningly Clear Images</source>
        <translation>놀랍도록 선명한 2K 화질</translation>
    </message>
    <message>
        <source>1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is received as far as the picture can be seen</source>
        <translation>1. 어떤 조명에서도 선명하게
2. 사생활 보호 커버 내장
3. 지향성 집음</translation>
    </message>
    <message>
        <source>Plug and Paly Meetings</source>
        <translation>플러그 앤 플레이 회의</translation>
    </message>
    <message>
        <source>1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement</source>
        <translation>1. 허브 내장 USB 스피커폰
2. 플러그 앤 플레이
3. 스마트 음성 향상</translation>
    </message>
    <message>
        <source>Flawless Sound and Zero Noise</source>
        <translation>완벽한 음질, 제로 노이즈</translation>
    </message>
    <message>
        <source>1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google Meet Certifications</source>
        <translation>1. TalkBeacon 기술
2. 32kHz 샘플링 마이크 4개
3. Zoom Rooms 및 Google Meet 인증</translation>
    </message>
    <message>
        <source>Hear and be heard on every call</source>
        <translation>모든 통화에서 잘 듣고 잘 들리게</translation>
    </message>
    <message>
        <source>1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable</source>
        <translation>1. 6 마이크 어레이
2. 24시간 통화
3. 뛰어난 휴대성</translation>
    </message>
    <message>
        <source>1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement</source>
        <translation>1. 플러그 앤 플레이
2. 4 마이크 어레이
3. 스마트 음성 향상</translation>
    </message>
    <message>
        <source>Soundproof Your Meetings</source>
        <translation>방해 없는 회의</translation>
    </message>
    <message>
        <source>1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise cancelling3.Effortless compatibility with leading conferencing platforms</source>
        <translation>1. NoiseMantle™로 방해 없는 회의
2. 액티브 노이즈 캔슬링으로 집중
3. 주요 회의 플랫폼과 호환</translation>
    </message>
    <message>
        <source>1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with leading conferencing platforms3talk time ensures you re always ready for meetings.</source>
        <translation>1. NoiseMantle™ 노이즈 리덕션으로 방해 없는 회의
2. 주요 회의 플랫폼과 손쉽게 호환
3. 24시간 통화로 언제든 회의 준비 완료</translation>
    </message>
    <message>
        <source>Perfect for You</source>
        <translation>가장 잘 맞는 제품</translation>
    </message>
    <message>
        <source>Great for You</source>
        <translation>잘 맞는 제품</translation>
    </message>
    <message>
        <source>Maybe for You</source>
        <translation>이것도 고려해 보세요</translation>
    </message>
    <message>
        <source>Fixed Workspace</source>
        <translation>고정 작업 공간</translation>
    </message>
    <message>
        <source>I work at the same desk every day.</source>
        <translation>매일 같은 책상에서 일합니다.</translation>
    </message>
    <message>
        <source>Flexible Workspace</source>
        <translation>유연한 작업 공간</translation>
    </message>
    <message>
        <source>I usually work at a desk, but sometimes I ll work somewhere else.</source>
        <translation>보통 책상에서 일하지만 가끔은 다른 곳에서도 일합니다.</translation>
    </message>
    <message>
        <source>The World is My Workspace</source>
        <translation>세상이 나의 작업 공간</translation>
    </message>
    <message>
        <source>Bed, sofa, or even at the park. I work wherever I want.</source>
        <translation>침대, 소파, 심지어 공원에서도. 원하는 곳 어디서나 일합니다.</translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation>장치 SN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>복사되었습니다</translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation>기기 전환</translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
</context>
<context>
    <name>hxLogin</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Phone number/email</source>
        <translation>전화번호/이메일</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>비밀번호는 8~20자이며 영문 대문자, 소문자, 숫자, 특수 문자를 모두 포함해야 합니다. 사용 가능한 기호: %1</translation>
    </message>
    <message>
        <source>Please enter your email</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Invalid email format. Please enter again.</source>
        <translation>이메일 형식이 올바르지 않습니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>서비스 약관에 동의해 주세요</translation>
    </message>
    <message>
        <source>Please check your mailbox to activate your account,and then come back to log in.</source>
        <translation>메일함에서 계정을 활성화한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Sign up is successful, go ahead and log in!</source>
        <translation>가입이 완료되었습니다. 로그인하세요!</translation>
    </message>
    <message>
        <source>Sign up is fail, please check your network!</source>
        <translation>가입에 실패했습니다. 네트워크를 확인하세요!</translation>
    </message>
    <message>
        <source>The email has been registered on another Tolvar platform. Please use it to log in directly.</source>
        <translation>이 이메일은 다른 Tolvar 플랫폼에 가입되어 있습니다. 바로 로그인하세요.</translation>
    </message>
    <message>
        <source>Wrong account or password, please try again</source>
        <translation>계정 또는 비밀번호가 올바르지 않습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>This mailbox is not registered</source>
        <translation>가입되지 않은 이메일입니다</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>네트워크가 감지되지 않습니다</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log Out Success</source>
        <translation>로그아웃되었습니다</translation>
    </message>
    <message>
        <source>Activate account</source>
        <translation>계정 활성화</translation>
    </message>
    <message>
        <source>The email has not been verified. Please check the verification email in your mailbox first.</source>
        <translation>이메일이 인증되지 않았습니다. 먼저 메일함에서 인증 메일을 확인하세요.</translation>
    </message>
    <message>
        <source>Locked, please try again in 10 minutes</source>
        <translation>잠겼습니다. 10분 후에 다시 시도하세요</translation>
    </message>
    <message>
        <source>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</source>
        <translation>이메일을 받지 못한 경우: 1. 스팸 메일함을 확인하세요 2. 오른쪽 위의 &quot;더 보기 - 도움말&quot;을 눌러 고객 센터에 문의하세요</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>데이터를 보호하고 현지 법률을 준수하기 위해 현재 거주하는 지역을 선택해 주세요.</translation>
    </message>
    <message>
        <source>Login via verification code</source>
        <translation>인증 코드로 로그인</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>비밀번호로 로그인</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>The request failed, please try again later</source>
        <translation>요청에 실패했습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s</source>
        <translation>가입하기 전에 다음 내용을 읽고 동의해 주세요: Helmix</translation>
    </message>
    <message>
        <source>and</source>
        <translation>및</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Retrieve by email</source>
        <translation>이메일로 찾기</translation>
    </message>
    <message>
        <source>Retrieve by  phone number</source>
        <translation>전화번호로 찾기</translation>
    </message>
    <message>
        <source>Go to register</source>
        <translation>가입하러 가기</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter your phone number or email address</source>
        <translation>전화번호 또는 이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>올바른 형식의 전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number or email address</source>
        <translation>올바른 형식의 전화번호 또는 이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>보내기를 눌러 인증 코드를 입력하세요</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>인증 코드가 틀렸거나 유효하지 않습니다. 다시 입력하세요</translation>
    </message>
    <message>
        <source>The phone number is detected not registered, please register before logging in</source>
        <translation>가입되지 않은 전화번호입니다. 로그인하기 전에 가입하세요</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>인증 코드를 보냈습니다. 확인해 주세요</translation>
    </message>
    <message>
        <source> This  phone number has been registered</source>
        <translation>이미 가입된 전화번호입니다</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>가입되지 않은 전화번호입니다</translation>
    </message>
    <message>
        <source>Please check the box of service agreement</source>
        <translation>서비스 약관에 동의해 주세요</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>재설정되었습니다</translation>
    </message>
</context>
<context>
    <name>hxLoginInf</name>
    <message>
        <source>Please enter your password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Nickname cannot be empty</source>
        <translation>닉네임을 입력하세요</translation>
    </message>
    <message>
        <source>Current password is incorrect</source>
        <translation>현재 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>비밀번호는 8~20자여야 하며 영문 대문자, 소문자, 숫자, 특수 문자를 모두 포함해야 합니다. 사용 가능한 기호: %1</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Same as the original password, please re-enter</source>
        <translation>이전 비밀번호와 같습니다. 새 비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>change password successfully</source>
        <translation>비밀번호가 변경되었습니다</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>네트워크가 감지되지 않음</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Account?</source>
        <translation>계정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Your account information has been deleted.</source>
        <translation>계정 정보가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>안녕하세요</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>전화번호 추가</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>올바른 형식의 전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>인증 코드를 보냈습니다</translation>
    </message>
    <message>
        <source>The  phone number has been bound</source>
        <translation>이미 추가된 전화번호입니다</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>인증 코드가 올바르지 않거나 유효하지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>전송을 클릭하고 인증 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Bind successfully</source>
        <translation>추가되었습니다</translation>
    </message>
</context>
<context>
    <name>hxWarningTipsWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>No more pop-ups next time</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>panelTipWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>서비스 약관에 동의해 주세요</translation>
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
