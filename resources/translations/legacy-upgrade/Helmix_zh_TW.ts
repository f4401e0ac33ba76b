<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Helmix Connect</source>
        <translation>Helmix Connect</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>裝置序號</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Update Content: </source>
        <translation>更新內容：</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升級過程中請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Latest Version      </source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>(Current Version    )  </source>
        <translation>（目前版本）</translation>
    </message>
    <message>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升級成功。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>network connect error!</source>
        <translation>網路連線錯誤！</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>偵測到有新裝置連線。</translation>
    </message>
    <message>
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>網路錯誤，請檢查網路後重新升級韌體！</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安裝錯誤，請重新安裝韌體，或拔除裝置後再嘗試安裝韌體！</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>複製成功</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升級過程中請勿中斷裝置或關閉應用程式，否則可能損壞裝置。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>偵測到有新裝置連線，是否切換裝置？</translation>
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
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>網路錯誤，請檢查網路後重新升級韌體！</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安裝錯誤，請重新安裝韌體，或拔除裝置後再嘗試安裝韌體！</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升級成功。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>偵測到有新裝置連線。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升級過程中請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>複製成功</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeWrenly5114</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升級過程中請勿中斷裝置或關閉應用程式，否則可能損壞裝置。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>偵測到有新裝置連線，是否切換裝置？</translation>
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
        <source>Network error, please check the network and re-upgrade the firmware!</source>
        <translation>網路錯誤，請檢查網路後重新升級韌體！</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安裝錯誤，請重新安裝韌體，或拔除裝置後再嘗試安裝韌體！</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升級成功。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>偵測到有新裝置連線。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升級過程中請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>複製成功</translation>
    </message>
    <message>
        <source>Device error, please re-plug the device!</source>
        <translation>裝置錯誤，請重新插拔裝置！</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5240</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升級過程中請勿中斷裝置或關閉應用程式，否則可能損壞裝置。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>偵測到有新裝置連線，是否切換裝置？</translation>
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
        <source>Upgrade successfully.</source>
        <translation>升級成功。</translation>
    </message>
    <message>
        <source>Upgrade failed.</source>
        <translation>升級失敗。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安裝錯誤，請重新安裝韌體，或拔除裝置後再嘗試安裝韌體！</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>偵測到有新裝置連線。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升級過程中請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>網路錯誤</translation>
    </message>
</context>
<context>
    <name>HXFirmwareUpgrade5244</name>
    <message>
        <source>Do not disconnect the device or close the app during the update process, otherwise the device may be damaged.</source>
        <translation>升級過程中請勿中斷裝置或關閉應用程式，否則可能損壞裝置。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>升級成功。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Installation error, please reinstall the firmware or try to install the firmware after unplugging the device!</source>
        <translation>安裝錯誤，請重新安裝韌體，或拔除裝置後再嘗試安裝韌體！</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. </source>
        <translation>偵測到有新裝置連線。</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Please don&apos;t disconnect the device during the process.</source>
        <translation>升級過程中請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>最新版本：</translation>
    </message>
</context>
<context>
    <name>LegacyFirmwareCheck</name>
    <message>
        <source>The update package can&apos;t be checked. Please try again later.</source>
        <translation>無法校驗升級包，請稍後再試。</translation>
    </message>
</context>
</TS>
