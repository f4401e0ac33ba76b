<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Dongle6160SettingView</name>
    <message>
        <source>Historical Paired Device</source>
        <translation>歷史配對裝置</translation>
    </message>
    <message>
        <source>Mannual input</source>
        <translation>手動輸入</translation>
    </message>
    <message>
        <source>Enter the Serial Number of the device and click Connect to complete pairing.</source>
        <translation>輸入裝置序號，然後按一下「連線」完成配對。</translation>
    </message>
    <message>
        <source>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</source>
        <translation>請確認裝置處於配對模式。配對需要重新啟動接收器。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>網路錯誤，請檢查網路連線。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>發生問題，請再試一次。</translation>
    </message>
    <message>
        <source>This serial number does not exist. Please try again.</source>
        <translation>此序號不存在，請再試一次。</translation>
    </message>
    <message>
        <source>Server is temporarily unavailable, please try again later.</source>
        <translation>伺服器暫時無法使用，請稍後再試。</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>接收器運作異常，請拔下接收器後再試一次。</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定失敗，請再試一次或重新啟動裝置。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>一次只能透過一台裝置調整耳機設定，請關閉另一台裝置上的 Helmix App 或軟體</translation>
    </message>
</context>
</TS>
