<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AppGuideViews</name>
    <message>
        <source>View system notification messages to get first access to recommended content and special events.</source>
        <translation>查看系統通知訊息，第一時間取得推薦內容和特別活動。</translation>
    </message>
    <message>
        <source>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</source>
        <translation>進入說明模組，您可以查看產品常見問題、留言回饋或線上諮詢客服。</translation>
    </message>
    <message>
        <source>Recommend the most suitable product mix for different work scenarios.</source>
        <translation>為不同的工作場景推薦最合適的產品組合。</translation>
    </message>
    <message>
        <source>Click here to view and switch between currently connected devices.</source>
        <translation>點擊此處查看並切換目前已連線的裝置。</translation>
    </message>
    <message>
        <source>Click here to view the firmware information and check if there is a new firmware version.</source>
        <translation>點擊此處查看韌體資訊，並檢查是否有新的韌體版本。</translation>
    </message>
    <message>
        <source>Click here to switch between image, video, and audio settings.</source>
        <translation>點擊此處在影像、視訊和音訊設定之間切換。</translation>
    </message>
    <message>
        <source>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</source>
        <translation>使用第三方會議或直播軟體時，可將 Helmix App 視窗切換為迷你模式，快速調整裝置設定。（此功能目前僅支援 Helmix V35）</translation>
    </message>
</context>
<context>
    <name>AppUpdate::NoticeDialog</name>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AppUpdate::OfferDialog</name>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 有新版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to install it now?</source>
        <translation>%1 %2 現已推出，您目前的版本是 %3。是否立即安裝？</translation>
    </message>
    <message>
        <source>Release notes:</source>
        <translation>更新說明：</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍後提醒</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Read the release notes</source>
        <translation>查看更新說明</translation>
    </message>
    <message>
        <source>No release notes were provided.</source>
        <translation>沒有提供更新說明。</translation>
    </message>
</context>
<context>
    <name>AppUpdate::ProgressDialog</name>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>Downloading %1 update...</source>
        <translation>正在下載 %1 更新…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Verifying the update...</source>
        <translation>正在驗證更新…</translation>
    </message>
</context>
<context>
    <name>AppUpdate::UpdateSession</name>
    <message>
        <source>The update check is not set up. Please try again later.</source>
        <translation>更新檢查尚未設定。請稍後再試。</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>取得更新資訊時發生錯誤。請稍後再試。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>The update is not signed correctly and was not installed.</source>
        <translation>更新的簽章不正確，未安裝。</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Please try again later.</source>
        <translation>無法下載更新。請稍後再試。</translation>
    </message>
    <message>
        <source>The update was downloaded but no installer could open it.</source>
        <translation>更新已下載，但沒有安裝程式能開啟它。</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>更新錯誤</translation>
    </message>
</context>
<context>
    <name>AreaSelectWidget</name>
    <message>
        <source>Please select the country where the device will be used</source>
        <translation>請選擇裝置使用的國家</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>AsrLicenseView</name>
    <message>
        <source>Usage Agreement</source>
        <translation>使用協議</translation>
    </message>
    <message>
        <source>I have read and understood the terms and want to use the recording function.</source>
        <translation>我已閱讀並理解相關條款，並希望使用錄音功能。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remember my option in the following use</source>
        <translation>在後續使用中記住我的選擇</translation>
    </message>
    <message>
        <source>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</source>
        <translation>對於所有使用者資料，以及在錄製對話或透過平台或向平台提交使用者資料之前發出所有必要通知並取得所有必要同意，均由使用者而非 Tolvar 承擔全部責任。使用者不得透過平台錄製、提交、上傳、以電子郵件傳送、傳輸或以其他方式提供任何不屬於使用者所有、或使用者不具備錄製、提交、上傳、以電子郵件傳送、傳輸或以其他方式提供所需全部授權的資料。</translation>
    </message>
</context>
<context>
    <name>AsrView</name>
    <message>
        <source>My Recordings</source>
        <translation>我的錄音</translation>
    </message>
</context>
<context>
    <name>BaseAppGuideViews</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>BaseFirmwareInfoView</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>韌體資訊</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>For more information</source>
        <translation>更多資訊</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>複製成功</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>裝置SN</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC位址</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>恢復裝置</translation>
    </message>
    <message>
        <source>Device reseting will clear all your audio files and initialize all settings,also pairing message maybe lost.</source>
        <translation>恢復裝置將清除所有音訊檔案並初始化所有設定，配對資訊也可能遺失。</translation>
    </message>
    <message>
        <source>Are you sure to reset it?</source>
        <translation>確定要恢復嗎？</translation>
    </message>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>恢復原廠設定後，先前的所有設定都將被清除，是否繼續？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>正在恢復...</translation>
    </message>
    <message>
        <source>Devices reset finished!</source>
        <translation>恢復完成</translation>
    </message>
    <message>
        <source>Devices reset fail!</source>
        <translation>恢復失敗，請重試。</translation>
    </message>
</context>
<context>
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>不再顯示。</translation>
    </message>
</context>
<context>
    <name>BeginnerGuidview</name>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Wearing Instructions</source>
        <translation>配戴說明</translation>
    </message>
    <message>
        <source>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</source>
        <translation>請依個人喜好調整頭帶。通話時請將麥克風桿完全放下。耳機可將麥克風桿戴在任一側。從一側換到另一側時，必須將麥克風桿完全放下並朝向嘴部，以便相應地調整音量方向和聲道。</translation>
    </message>
    <message>
        <source>Audio/Call Control Instructions</source>
        <translation>音訊/通話控制說明</translation>
    </message>
    <message>
        <source>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</source>
        <translation>注意：按鍵無法連續旋轉。每旋轉一次按鍵，音量會調高或調低一級。如需連續調高或調低音量，請旋轉並按住按鍵。</translation>
    </message>
    <message>
        <source>Mute Instructions</source>
        <translation>靜音說明</translation>
    </message>
    <message>
        <source>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </source>
        <translation>有三種方式可讓耳機靜音：按下靜音鍵、將帶麥克風桿的耳罩向外轉動 2 秒，或抬起麥克風桿。</translation>
    </message>
    <message>
        <source>Charging Stand Assemble Instructions</source>
        <translation>充電座組裝說明</translation>
    </message>
    <message>
        <source>Slide the upper piece into position to securely assemble the charging stand. </source>
        <translation>將上方部件滑入定位，即可穩固地組裝充電座。</translation>
    </message>
</context>
<context>
    <name>Camera5236MiniWidget</name>
    <message>
        <source>HDR cannot be turned on when the resolution is 4K.</source>
        <translation>解析度為4K時無法開啟HDR。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>人臉對焦</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI降噪</translation>
    </message>
    <message>
        <source>Helmix V35 disconnected.</source>
        <translation>Helmix V35 已中斷連線。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</source>
        <translation>目前視野已選擇Solo-Frame，無法使用角度微調模式進行調整。</translation>
    </message>
    <message>
        <source>The current field of view is at its maximum and you cannot continue to zoom out or shift.</source>
        <translation>目前視野已達到最大，無法繼續縮小或移動。</translation>
    </message>
    <message>
        <source>The current field of view is at its minimum and you cannot continue to zoom in.</source>
        <translation>目前視野已達到最小，無法繼續放大。</translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation>韌體資訊</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation>已連線</translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>匯出後刪除發射端中的此檔案，刪除後音訊檔案無法復原</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation>檔案匯出</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>匯出後刪除發射端中的此檔案，刪除後音訊檔案無法復原</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation>全部音訊</translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation>標記到標記</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation>匯出範圍</translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation>檔案名稱不能包含下列任何字元</translation>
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
        <translation>媒體檔案位置</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation>抱歉，該儲存位置無法使用，請嘗試其他位置。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation>抱歉，Helmix 無權存取該儲存位置，請授予 Helmix 存取權限或嘗試其他位置。</translation>
    </message>
</context>
<context>
    <name>HXConfigDevNetworkView</name>
    <message>
        <source>Device Network Configuration</source>
        <translation>裝置配網</translation>
    </message>
    <message>
        <source>Please complete the relevant settings before Network Configuration</source>
        <translation>配網前請先完成相關設定</translation>
    </message>
    <message>
        <source>No network-configured device connection yet</source>
        <translation>暫無可配網裝置連線</translation>
    </message>
    <message>
        <source>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</source>
        <translation>如果您是企業使用者，並希望將可連網裝置關聯到%1，請先進行裝置配網以完成伺服器驗證。如果您沒有此需求，可以忽略配網操作。</translation>
    </message>
    <message>
        <source>Helmix device management platform</source>
        <translation>Helmix裝置管理平台</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>前往設定</translation>
    </message>
    <message>
        <source>Deployment Type</source>
        <translation>部署方式</translation>
    </message>
    <message>
        <source>Public Deployment</source>
        <translation>公有部署</translation>
    </message>
    <message>
        <source>Private Deployment</source>
        <translation>私有部署</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>國家</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>為保護您的資料並遵守當地法律，請確保選擇您目前居住的地區。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>網路異常，請重試。</translation>
    </message>
</context>
<context>
    <name>HXControlCenterView</name>
    <message>
        <source>Transcribe</source>
        <translation>轉寫</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解決方案</translation>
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
        <translation>版權資訊</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation>是否修改</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>HXDeviceContainerView</name>
    <message>
        <source>Device Setting</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>請將您的裝置連接到電腦</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升級</translation>
    </message>
    <message>
        <source>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</source>
        <translation>目前 RX 與 TX 韌體版本不一致，可能導致部分功能使用異常，建議將 RX 和 TX 更新至相同的最新版本。</translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation>該裝置沒有軟體設定功能</translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation>權限不足，請選擇其他資料夾</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>目前版本不支援 HDR，如需使用此功能，請升級至最新韌體版本。</translation>
    </message>
    <message>
        <source>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>目前版本不支援抗閃爍，如需使用此功能，請升級至最新韌體版本。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升級</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>偵測到有新裝置連接，是否切換裝置？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Connect the device to the computer</source>
        <translation>請將裝置連接到電腦</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>自訂模式</translation>
    </message>
    <message>
        <source>You can choose the parametes you need</source>
        <translation>您可以選擇所需的參數</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>個人模式</translation>
    </message>
    <message>
        <source>Suitable for personal entertainment activities, such as video chat, etc.</source>
        <translation>適合個人娛樂活動，如視訊聊天等</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>直播模式</translation>
    </message>
    <message>
        <source>Suitable for better live streaming</source>
        <translation>適合更好的直播</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>會議室模式</translation>
    </message>
    <message>
        <source>Ideal for traditional meeting rooms</source>
        <translation>適合傳統會議室</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</source>
        <translation>HDR 指影像最亮與最暗部分之間的對比度。您的眼睛能看到比傳統 SDR 電視更亮的白色和更暗的黑色。注意：開啟 HDR 時，影格率需自動調整為 30。</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</source>
        <translation>WDR 讓您在畫面部分區域偏亮或偏暗時依然呈現最佳效果。即使在逆光條件下，您仍然明亮清晰。注意：建議在高對比度環境中使用。</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>抗閃爍</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>有助於減少在螢光燈或 LED 螢幕照明等人造光環境下錄製畫面的閃爍。可選擇 50Hz 或 60Hz 的抗閃爍頻率以避免影片閃爍。</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>定向收音</translation>
    </message>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>定向收音可選擇裝置麥克風收音的角度範圍</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Device is not available.Device is currently in use by another application.</source>
        <translation>裝置無法使用。裝置正被其他應用程式使用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Let us Help?</source>
        <translation>需要我們幫忙嗎？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>不用了，謝謝</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Thanks for your review!</source>
        <translation>感謝您的評價！</translation>
    </message>
    <message>
        <source>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</source>
        <translation>攝影機可能正被其他應用程式使用。如果您正在使用第三方應用程式，為確保畫面正常顯示，請先關閉正在使用攝影機的第三方應用程式，然後嘗試重新啟動 Helmix。</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>補光燈</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解決方案</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>視野角（FoV）是攝影機在任一時刻可觀察到的全部範圍。最大視野角為 95°。</translation>
    </message>
    <message>
        <source>(5230)The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</source>
        <translation>視野角（FoV）是攝影機在任一時刻可觀察到的全部範圍。最大視野角為 115°。</translation>
    </message>
    <message>
        <source>Fixed Angle</source>
        <translation>固定角度</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>自動取景</translation>
    </message>
    <message>
        <source>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people are in frame.</source>
        <translation>無論您是獨自一人還是多人同框，攝影機始終讓您保持在畫面中，您可以自由走動和交談。</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>單人取景</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>攝影機跟隨畫面中最靠前的人。</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>定向收音</translation>
    </message>
    <message>
        <source>You can choose the parameter configuration you need</source>
        <translation>您可以選擇所需的參數配置</translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>HXMessageContentView</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>No message yet</source>
        <translation>暫無訊息</translation>
    </message>
    <message>
        <source>It&apos;s already in the bottom</source>
        <translation>已經到底了</translation>
    </message>
</context>
<context>
    <name>HXMessageItemView</name>
    <message>
        <source>Just Now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1 mins Ago</source>
        <translation>%1分鐘前</translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1小時前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1小時前</translation>
    </message>
</context>
<context>
    <name>HXMessageView</name>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation>上次網路設定時間</translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation>重新設定網路</translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation>網路未設定</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation>網路設定中</translation>
    </message>
</context>
<context>
    <name>HXSettingLanguageWidget</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>HXSettingWidget</name>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>恢復原廠設定後，先前的所有設定都將被清除，是否繼續？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>In the process of restoring the factory</source>
        <translation>正在恢復原廠設定</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>發生錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Device Network Configuration</source>
        <translation>裝置網路設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用條款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Your Privacy Choices</source>
        <translation>您的隱私權選擇</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>媒體檔案位置</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>版權資訊</translation>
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
        <translation>需要協助嗎？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>不用了，謝謝</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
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
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>HXUserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
</context>
<context>
    <name>HXUserManualViewNew</name>
    <message>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>網路異常，請重試。</translation>
    </message>
    <message>
        <source>We are in the final stages of editing our User Manual. Please check later.</source>
        <translation>使用手冊正在進行最後的編輯，請稍後查看。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>HelmixConnect</name>
    <message>
        <source>User Agreement</source>
        <translation>使用者協議</translation>
    </message>
    <message>
        <source>Welcome to Helmix</source>
        <translation>歡迎使用 Helmix</translation>
    </message>
    <message>
        <source>Please click to read the</source>
        <translation>請點擊閱讀</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>《使用條款》</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>《隱私權政策》</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
</context>
<context>
    <name>IHXDeviceView</name>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>安裝期間請勿中斷裝置連線或關閉應用程式，否則可能損壞裝置。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>離開</translation>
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
        <translation>不用了，謝謝</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>LoginInfWid</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>暱稱</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>手機號碼</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>刪除帳戶</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Nickname length up to 20 characters</source>
        <translation>暱稱長度最多20個字元</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>目前密碼</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Retype New Password</source>
        <translation>再次輸入新密碼</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密碼長度須為8-20個字元，並包含大寫字母、小寫字母、數字及特殊字元。可使用的符號：!@#$%^&amp;*()_-|[{]}/?.&gt;,;:</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>親愛的</translation>
    </message>
    <message>
        <source>After account deletion, all of your information on the Tolvar Innovations brand websites/App (including Tolvar, Ombry, Stellin, Kalvo, Helmix, and Miteq) will be erased and you will be unable to sign in.</source>
        <translation>刪除帳戶後，您在 Tolvar 旗下各品牌網站/App（包括 Tolvar、Ombry、Stellin、Kalvo、Helmix 及 Miteq）上的所有資訊都將被清除，且您將無法再登入。</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>新增手機號碼</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>LoginWid</name>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>sign up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密碼須為 8-20 個字元，且包含大寫字母、小寫字母、數字和特殊符號。允許的符號：%1</translation>
    </message>
    <message>
        <source>Region </source>
        <translation>地區 </translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>America</source>
        <translation>美國</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</source>
        <translation>註冊前，請閱讀並同意 Helmix 的使用條款和隱私權政策</translation>
    </message>
    <message>
        <source>Subscribe to the Helmix Newsletter</source>
        <translation>訂閱 Helmix 電子報</translation>
    </message>
    <message>
        <source>Please enter the email account you registered.</source>
        <translation>請輸入您註冊的電子郵件帳號。</translation>
    </message>
    <message>
        <source>We &apos; ll send a verification email to your mailbox.</source>
        <translation>我們會寄送驗證郵件到您的信箱。</translation>
    </message>
    <message>
        <source>Retrieve by  phone number&gt;</source>
        <translation>透過手機號碼找回&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Mail Sent</source>
        <translation>郵件已寄出</translation>
    </message>
    <message>
        <source>The link to change your password has been sent to you by email, please check for it.</source>
        <translation>變更密碼的連結已寄到您的電子郵件，請查收。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</source>
        <translation>Helmix會依據您所在國家/地區的資料隱私法律儲存並管理您的個人資訊。請確認所選地區與您使用裝置的地區相同。</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>選擇您的地區</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>(</source>
        <translation>（</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>Please enter your registered phone number, and the verification code that is sent to you.</source>
        <translation>請輸入您註冊的手機號碼以及收到的驗證碼。</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>手機號碼</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>驗證碼</translation>
    </message>
    <message>
        <source>Password must be 8-20 characters(letters，numbers，and symbols only)</source>
        <translation>密碼須為 8-20 個字元（僅限字母、數字和符號）</translation>
    </message>
    <message>
        <source>Retrieve by email&gt;</source>
        <translation>透過電子郵件找回&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>China&gt;&gt;</source>
        <translation>中國&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>MultiDevSel</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connect Parleo R14 via a USB cable.</source>
        <translation>請透過 USB 線連接 Parleo R14。</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>請將您的裝置連接到電腦</translation>
    </message>
</context>
<context>
    <name>OTAFlowFirmwareInfoView</name>
    <message>
        <source>%1 update failed, please do not take the device out of the box and do not disconnect the box from the PC during the update process.</source>
        <translation>%1 更新失敗。更新期間請將 RX、TX1 和 TX2 放在收納盒中，並保持與電腦連線。</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation>請保持 USB 連線穩定！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation>確定要取消嗎？</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
</context>
<context>
    <name>QTitleBar</name>
    <message>
        <source>New Device Connected</source>
        <translation>新裝置已連接</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Device Switch</source>
        <translation>裝置切換</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>切換到迷你模式</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
</context>
<context>
    <name>SimpleFirmwareInfoView</name>
    <message>
        <source>Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we recommend you update them three in a whole.</source>
        <translation>為確保更新成功，請將 RX、TX1 和 TX2 放入收納盒中。</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and cannot be updated</source>
        <translation>%1 電量低於20%，無法更新。</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and cannot be updated</source>
        <translation>%1 和 %2 電量均低於20%，無法更新。</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and cannot be updated</source>
        <translation>%1、%2、%3 電量均低於20%，無法更新。</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and can not reset device.</source>
        <translation>%1 電量低於20%，無法恢復裝置，請充電後再恢復。</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and can not reset device.</source>
        <translation>%1 和 %2 電量均低於20%，無法恢復裝置，請充電後再恢復。</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and can not reset device.</source>
        <translation>%1、%2、%3 電量均低於20%，無法恢復裝置，請充電後再恢復。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Before doing this, you need to stop recording</source>
        <translation>請先停止錄音再繼續。</translation>
    </message>
    <message>
        <source>Upgrade failed, please unplug the device and upgrade again.</source>
        <translation>更新失敗，請拔下裝置後重新更新。</translation>
    </message>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>安裝期間請勿中斷裝置連線或關閉應用程式，否則可能損壞裝置。</translation>
    </message>
    <message>
        <source>Firmware download failed. Please check the network and try again.</source>
        <translation>韌體下載失敗，請檢查網路後重試。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
</context>
<context>
    <name>SolutionController</name>
    <message>
        <source>Simple Your Workspace</source>
        <translation>簡化您的工作區</translation>
    </message>
    <message>
        <source>1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light</source>
        <translation>1. 四合一視訊會議一體機
2. 4 麥克風陣列
3. 任何光線下都好看</translation>
    </message>
    <message>
        <source>Perfect your professional image</source>
        <translation>展現專業形象</translation>
    </message>
    <message>
        <source>1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s</source>
        <translation>1. 弱光下依然明亮
2. 所有人都在畫面中
3. 0.35 秒自動對焦</translation>
    </message>
    <message>
        <source>2K Stunningly Clear Images</source>
        <translation>2K 超清畫質</translation>
    </message>
    <message>
        <source>1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is received as far as the picture can be seen</source>
        <translation>1. 任何光線下都好看
2. 內建隱私保護蓋
3. 定向收音</translation>
    </message>
    <message>
        <source>Plug and Paly Meetings</source>
        <translation>隨插即用的會議</translation>
    </message>
    <message>
        <source>1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement</source>
        <translation>1. 附擴充埠的 USB 會議揚聲器
2. 隨插即用
3. 智慧人聲增強</translation>
    </message>
    <message>
        <source>Flawless Sound and Zero Noise</source>
        <translation>完美音質，零噪音</translation>
    </message>
    <message>
        <source>1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google Meet Certifications</source>
        <translation>1. TalkBeacon 技術
2. 4 麥克風，32kHz 取樣
3. 通過 Zoom Rooms 和 Google Meet 認證</translation>
    </message>
    <message>
        <source>Hear and be heard on every call</source>
        <translation>每次通話都聽得清、說得清</translation>
    </message>
    <message>
        <source>1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable</source>
        <translation>1. 6 麥克風陣列
2. 24 小時通話
3. 便攜隨行</translation>
    </message>
    <message>
        <source>1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement</source>
        <translation>1. 隨插即用
2. 4 麥克風陣列
3. 智慧人聲增強</translation>
    </message>
    <message>
        <source>Soundproof Your Meetings</source>
        <translation>讓會議免受噪音干擾</translation>
    </message>
    <message>
        <source>1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise cancelling3.Effortless compatibility with leading conferencing platforms</source>
        <translation>1. NoiseMantle™ 降噪，會議不受干擾
2. 主動降噪，保持專注
3. 相容主流會議平台</translation>
    </message>
    <message>
        <source>1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with leading conferencing platforms3talk time ensures you re always ready for meetings.</source>
        <translation>1. NoiseMantle™ 降噪，會議不受干擾
2. 輕鬆相容主流會議平台
3. 24 小時通話，隨時準備開會</translation>
    </message>
    <message>
        <source>Perfect for You</source>
        <translation>最適合您</translation>
    </message>
    <message>
        <source>Great for You</source>
        <translation>非常適合您</translation>
    </message>
    <message>
        <source>Maybe for You</source>
        <translation>或許適合您</translation>
    </message>
    <message>
        <source>Fixed Workspace</source>
        <translation>固定工作區</translation>
    </message>
    <message>
        <source>I work at the same desk every day.</source>
        <translation>我每天都在同一張辦公桌前工作。</translation>
    </message>
    <message>
        <source>Flexible Workspace</source>
        <translation>彈性工作區</translation>
    </message>
    <message>
        <source>I usually work at a desk, but sometimes I ll work somewhere else.</source>
        <translation>我通常在辦公桌前工作，但有時也會在別處辦公。</translation>
    </message>
    <message>
        <source>The World is My Workspace</source>
        <translation>世界就是我的工作區</translation>
    </message>
    <message>
        <source>Bed, sofa, or even at the park. I work wherever I want.</source>
        <translation>床上、沙發上，甚至公園裡。我想在哪裡工作就在哪裡工作。</translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation>裝置SN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>複製成功</translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation>裝置切換</translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
</context>
<context>
    <name>hxLogin</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Phone number/email</source>
        <translation>手機號碼/電子郵件</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密碼須為 8-20 個字元，且包含大寫字母、小寫字母、數字和特殊符號。允許的符號：%1</translation>
    </message>
    <message>
        <source>Please enter your email</source>
        <translation>請輸入電子郵件</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Invalid email format. Please enter again.</source>
        <translation>電子郵件格式無效，請重新輸入。</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>請勾選服務條款</translation>
    </message>
    <message>
        <source>Please check your mailbox to activate your account,and then come back to log in.</source>
        <translation>請至信箱啟用帳號後再登入。</translation>
    </message>
    <message>
        <source>Sign up is successful, go ahead and log in!</source>
        <translation>註冊成功，請登入！</translation>
    </message>
    <message>
        <source>Sign up is fail, please check your network!</source>
        <translation>註冊失敗，請檢查網路！</translation>
    </message>
    <message>
        <source>The email has been registered on another Tolvar platform. Please use it to log in directly.</source>
        <translation>此電子郵件已在其他 Tolvar 平台註冊，請直接使用它登入。</translation>
    </message>
    <message>
        <source>Wrong account or password, please try again</source>
        <translation>帳號或密碼錯誤，請再試一次</translation>
    </message>
    <message>
        <source>This mailbox is not registered</source>
        <translation>此電子郵件未註冊</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>未偵測到網路</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Log Out Success</source>
        <translation>已成功登出</translation>
    </message>
    <message>
        <source>Activate account</source>
        <translation>啟用帳號</translation>
    </message>
    <message>
        <source>The email has not been verified. Please check the verification email in your mailbox first.</source>
        <translation>電子郵件尚未驗證，請先查看信箱中的驗證郵件。</translation>
    </message>
    <message>
        <source>Locked, please try again in 10 minutes</source>
        <translation>帳號已鎖定，請 10 分鐘後再試</translation>
    </message>
    <message>
        <source>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</source>
        <translation>如果您沒有收到郵件：1. 請檢查郵件是否在垃圾郵件資料夾中 2. 點擊右上角的「更多-說明」聯絡客服</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>為保護您的資料並遵守當地法律，請確認選擇您目前居住的地區。</translation>
    </message>
    <message>
        <source>Login via verification code</source>
        <translation>驗證碼登入</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>密碼登入</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>手機號碼</translation>
    </message>
    <message>
        <source>The request failed, please try again later</source>
        <translation>請求失敗，請稍後再試</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用條款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s</source>
        <translation>註冊前，請閱讀並同意 Helmix 的</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Retrieve by email</source>
        <translation>透過電子郵件找回</translation>
    </message>
    <message>
        <source>Retrieve by  phone number</source>
        <translation>透過手機號碼找回</translation>
    </message>
    <message>
        <source>Go to register</source>
        <translation>前往註冊</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>請輸入手機號碼</translation>
    </message>
    <message>
        <source>Please enter your phone number or email address</source>
        <translation>請輸入手機號碼或電子郵件</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>請輸入正確格式的手機號碼</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number or email address</source>
        <translation>請輸入正確格式的手機號碼或電子郵件</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>請點擊傳送並輸入驗證碼</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>驗證碼錯誤或已失效，請重新輸入</translation>
    </message>
    <message>
        <source>The phone number is detected not registered, please register before logging in</source>
        <translation>偵測到此手機號碼尚未註冊，請先註冊再登入</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>驗證碼已傳送，請注意查收</translation>
    </message>
    <message>
        <source> This  phone number has been registered</source>
        <translation>此手機號碼已註冊</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>此手機號碼未註冊</translation>
    </message>
    <message>
        <source>Please check the box of service agreement</source>
        <translation>請勾選服務條款</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>重設成功</translation>
    </message>
</context>
<context>
    <name>hxLoginInf</name>
    <message>
        <source>Please enter your password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Nickname cannot be empty</source>
        <translation>暱稱不能為空</translation>
    </message>
    <message>
        <source>Current password is incorrect</source>
        <translation>目前密碼不正確</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密碼長度須為8-20個字元，並包含大寫字母、小寫字母、數字及特殊字元。可使用的符號：%1</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>Same as the original password, please re-enter</source>
        <translation>與原密碼相同，請重新輸入</translation>
    </message>
    <message>
        <source>change password successfully</source>
        <translation>密碼變更成功</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>未偵測到網路</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>確定要登出嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Account?</source>
        <translation>確定要刪除帳戶嗎？</translation>
    </message>
    <message>
        <source>Your account information has been deleted.</source>
        <translation>您的帳戶資訊已被刪除。</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>親愛的</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>新增手機號碼</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>請輸入手機號碼</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>請輸入正確格式的手機號碼</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>驗證碼已傳送，請注意查收</translation>
    </message>
    <message>
        <source>The  phone number has been bound</source>
        <translation>此手機號碼已新增過</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>驗證碼錯誤或已失效，請重新輸入</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>請點擊傳送並輸入驗證碼</translation>
    </message>
    <message>
        <source>Bind successfully</source>
        <translation>新增成功</translation>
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
        <translation>下次不再彈出</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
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
        <translation>請勾選服務條款</translation>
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
