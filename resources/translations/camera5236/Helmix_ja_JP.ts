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
</TS>
