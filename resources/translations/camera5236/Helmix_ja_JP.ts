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
</TS>
