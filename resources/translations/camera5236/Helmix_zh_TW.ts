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
<context>
    <name>Camera5236ImageProcPage</name>
    <message>
        <source>AI Foucusing</source>
        <translation>AI對焦</translation>
    </message>
    <message>
        <source>AI Focusing</source>
        <translation>AI對焦</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>補償</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Simple Setup</source>
        <translation>簡易設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Area Metering</source>
        <translation>區域測光</translation>
    </message>
    <message>
        <source>The global exposure is adjusted according to the average brightness of the frame selection picture.</source>
        <translation>依選框內畫面的平均亮度調整整體曝光。</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>人臉對焦</translation>
    </message>
    <message>
        <source>v35_focus_on_face_to_clarity</source>
        <translation>出現人臉時，畫面焦點將落在人臉上，其他區域會變得模糊。</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Gray Histogram</source>
        <translation>灰階直方圖</translation>
    </message>
    <message>
        <source>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</source>
        <translation>即時顯示畫面曝光情況。橫座標由左至右表示由暗到亮的亮度，縱座標表示該亮度對應的像素數量。</translation>
    </message>
    <message>
        <source>Face Exposure</source>
        <translation>人臉曝光</translation>
    </message>
    <message>
        <source>faceae_tooltip</source>
        <translation>依畫面中的人臉調整曝光，讓人臉保持清晰明亮。</translation>
    </message>
    <message>
        <source>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</source>
        <translation>HDR主要用於明暗對比強烈、光比較大的場景，例如身後窗戶有強烈陽光照入或身後有明亮燈光時。它能捕捉更多明暗細節，減少過曝或欠曝，在高反差場景中呈現更好的畫質。</translation>
    </message>
    <message>
        <source>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</source>
        <translation>注意：使用HDR模式可能導致亮度與色彩變化，請僅在需要時開啟。</translation>
    </message>
    <message>
        <source>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</source>
        <translation>HDR與4K解析度不能同時開啟。可自動將解析度調整為1080P並開啟HDR，確定要這樣做嗎？</translation>
    </message>
    <message>
        <source>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</source>
        <translation>HDR與直式模式不能同時開啟，是否切換為橫式並開啟HDR？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Camera5236SettingView</name>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
</context>
</TS>
