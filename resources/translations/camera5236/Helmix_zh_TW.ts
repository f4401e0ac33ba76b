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
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>請拖曳畫面中的選框，區域測光將依選框內畫面的平均亮度調整整體曝光。</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>韌體更新期間裝置與電腦的連線中斷，畫面無法正常顯示。請重新更新韌體以解決此問題。</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>系統記憶體資源配置異常，無法正常串流，請重新啟動軟體。</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>目前有第三方軟體正在使用攝影機</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>Helmix裝置發生異常，請拔除裝置後再試一次。</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>載入失敗，請重試。</translation>
    </message>
</context>
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>視角與取景</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>輸出畫質</translation>
    </message>
    <message>
        <source>General</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>無損</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>畫面偏移</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>放大/縮小</translation>
    </message>
    <message>
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>無損模式不能與4K同時開啟，且在USB2.0連線及直式模式下無法使用。</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4K不能與60FPS、無損模式、HDR同時開啟，且在USB 2.0連線及直式模式下無法使用。</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>直式模式下無法使用360p。</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60FPS與4K不能同時開啟，且直式模式下無法使用60FPS。</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>直式模式下無法選擇65和78。</translation>
    </message>
</context>
</TS>
