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
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>画面内の枠をドラッグしてください。エリア測光は選択範囲の平均輝度に合わせて全体の露出を調整します。</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>ファームウェア更新中にデバイスとPCの接続が切断されたため、映像が正しく表示されません。ファームウェアを再度更新して問題を解決してください。</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>システムのメモリ割り当てに異常が発生したため、正常に映像を表示できません。ソフトウェアを再起動してください。</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>現在、他のソフトウェアがカメラを使用しています</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>Helmixデバイスで異常が発生しました。デバイスを取り外してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>読み込みに失敗しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>画角とフレーミング</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>出力品質</translation>
    </message>
    <message>
        <source>General</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>フレームオフセット</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>ズームイン/アウト</translation>
    </message>
    <message>
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>ロスレスモードは4Kと同時にオンにできません。また、USB2.0接続時と縦画面では使用できません。</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4Kは60FPS、ロスレスモード、HDRと同時にオンにできません。また、USB 2.0接続時と縦画面では使用できません。</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>360pは縦画面では使用できません。</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60FPSと4Kは同時にオンにできません。また、60FPSは縦画面では使用できません。</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>縦画面では65と78を選択できません。</translation>
    </message>
</context>
<context>
    <name>Camera5236ImageProcPage</name>
    <message>
        <source>AI Foucusing</source>
        <translation>AIフォーカス</translation>
    </message>
    <message>
        <source>AI Focusing</source>
        <translation>AIフォーカス</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Simple Setup</source>
        <translation>簡易設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Area Metering</source>
        <translation>エリア測光</translation>
    </message>
    <message>
        <source>The global exposure is adjusted according to the average brightness of the frame selection picture.</source>
        <translation>選択範囲の平均輝度に合わせて全体の露出を調整します。</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>顔フォーカス</translation>
    </message>
    <message>
        <source>v35_focus_on_face_to_clarity</source>
        <translation>顔が映ると画面のピントが顔に合い、他の部分はぼやけます。</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Gray Histogram</source>
        <translation>グレーヒストグラム</translation>
    </message>
    <message>
        <source>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</source>
        <translation>画面の露出をリアルタイムで表示します。横軸は左から右へ暗から明の輝度を、縦軸はその輝度の画素数を表します。</translation>
    </message>
    <message>
        <source>Face Exposure</source>
        <translation>顔露出</translation>
    </message>
    <message>
        <source>faceae_tooltip</source>
        <translation>画面内の顔に合わせて露出を調整し、顔を明るく保ちます。</translation>
    </message>
    <message>
        <source>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</source>
        <translation>HDRは、背後の窓から強い日差しが差し込む場合や背後に明るい照明がある場合など、明暗差の大きい場面で使います。明部と暗部の細部をより多く捉え、露出オーバーやアンダーを抑えて画質を向上させます。</translation>
    </message>
    <message>
        <source>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</source>
        <translation>注意：HDRモードでは明るさや色が変わることがあります。必要なときだけオンにしてください。</translation>
    </message>
    <message>
        <source>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</source>
        <translation>HDRと4K解像度は同時にオンにできません。解像度を1080Pに自動調整してHDRをオンにできます。実行しますか？</translation>
    </message>
    <message>
        <source>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</source>
        <translation>HDRと縦画面は同時にオンにできません。横画面に切り替えてHDRをオンにしますか？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>Camera5236SettingView</name>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
</context>
</TS>
